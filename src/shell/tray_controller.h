#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "shell/program_commands.h"

namespace vokabix {

enum class TrayIconKind { Start, On, Off };

// Mouse messages of the notification-icon callback, as the system numbers them.
inline constexpr std::uint32_t kMouseLeftButtonUp = 0x0202;
inline constexpr std::uint32_t kMouseRightButtonUp = 0x0205;

// What the tray's logic does to the tray's own window, icon and menu.
class TrayPorts {
public:
    virtual ~TrayPorts() = default;
    virtual void ShowTrayIcon(TrayIconKind icon) = 0;
    virtual void SetToggleText(std::u16string_view text) = 0;
    virtual void ShowBalloon(std::u16string_view text) = 0;
    virtual void ShowMenu() = 0;
    virtual void UnregisterHotKeys() = 0;
    virtual void RegisterHotKeys() = 0;
    virtual void SaveSettings() = 0;
    virtual void OpenHomePage() = 0;
    virtual void OpenForum() = 0;
    // Releases the dictionary set and destroys the tray window.
    virtual void Shutdown() = 0;
};

// The tray's states: not ready (start icon, clicks, hot keys and commands ignored) until
// the dictionaries are loaded, then on or off as DictIsOn says; and its commands.
class TrayController {
public:
    TrayController(Settings& settings, TrayPorts& ports, ProgramCommands& program)
        : settings_(settings), ports_(ports), program_(program) {}

    // The loader thread's message: DictIsOn applied, the balloon shown, ready from now on.
    void OnDictionariesLoaded(std::span<const std::u16string> titlesWithExtension);
    void Toggle();
    void OnIconMessage(std::uint32_t mouseMessage);
    // The menu's commands; the hot keys carry the numbers of theirs.
    void OnCommand(std::uint32_t id);
    bool IsReady() const { return ready_; }

private:
    void RunOptions();
    void RunAbout();

    Settings& settings_;
    TrayPorts& ports_;
    ProgramCommands& program_;
    bool ready_ = false;
    bool optionsOpen_ = false;
    bool aboutOpen_ = false;
};

}  // namespace vokabix
