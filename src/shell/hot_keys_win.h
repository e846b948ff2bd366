#pragma once

#include <windows.h>

#include "settings/settings.h"

namespace vokabix {

// Switch, DictionaryDlg and TranslateSelection for the window, each only when its VK is
// set; results are not examined.
void RegisterHotKeys(HWND window, const Settings& settings) noexcept;
void UnregisterHotKeys(HWND window) noexcept;

}  // namespace vokabix
