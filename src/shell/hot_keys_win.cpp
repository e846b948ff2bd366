/*
 * Registers the hot keys under the tray's command numbers, so that the id arriving with WM_HOTKEY
 * can be run as a command without a table. Changed settings take effect only after the old keys
 * are unregistered and the new ones registered.
 */
#include "shell/hot_keys_win.h"

#include "shell/tray_commands.h"

namespace vokabix {
namespace {

void RegisterOne(HWND window, std::uint32_t id, const HotKeySetting& hotKey) noexcept {
    if (hotKey.VK != 0) {
        ::RegisterHotKey(window, static_cast<int>(id), hotKey.Modifiers, hotKey.VK);
    }
}

}  // namespace

void RegisterHotKeys(HWND window, const Settings& settings) noexcept {
    RegisterOne(window, kCommandToggle, settings.Switch);
    RegisterOne(window, kCommandDictionaries, settings.DictionaryDlg);
    RegisterOne(window, kCommandTranslateSelection, settings.TranslateSelection);
}

// For an id that was not registered the call merely fails.
void UnregisterHotKeys(HWND window) noexcept {
    ::UnregisterHotKey(window, static_cast<int>(kCommandToggle));
    ::UnregisterHotKey(window, static_cast<int>(kCommandDictionaries));
    ::UnregisterHotKey(window, static_cast<int>(kCommandTranslateSelection));
}

}  // namespace vokabix
