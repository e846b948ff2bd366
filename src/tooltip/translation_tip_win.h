#pragma once

#include <windows.h>

#include "settings/settings.h"
#include "tooltip/cpp_tool_tip_win.h"

namespace vokabix {

// Makes `tip` the balloon that shows translations over `owner`: it stays until it is hidden,
// in the user's look. False when the window could not be made.
bool CreateTranslationTip(CPPToolTip& tip, HWND owner, const Settings& settings);

}  // namespace vokabix
