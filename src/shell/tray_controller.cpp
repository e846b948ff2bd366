#include "shell/tray_controller.h"

#include "shell/startup_balloon.h"
#include "shell/tray_commands.h"

namespace vokabix {

void TrayController::OnDictionariesLoaded(std::span<const std::u16string> titlesWithExtension) {
    // Inverted so that the toggle turns it back and brings capture, icon and menu along.
    settings_.DictIsOn = settings_.DictIsOn != 0 ? 0 : 1;
    Toggle();
    if (settings_.ShowStartupMsg != 0) {
        ports_.ShowBalloon(StartupBalloonText(titlesWithExtension));
    }
    ready_ = true;
}

void TrayController::Toggle() {
    if (settings_.DictIsOn != 0) {
        settings_.DictIsOn = 0;
        program_.SwitchCaptureOff();
        ports_.ShowTrayIcon(TrayIconKind::Off);
        ports_.SetToggleText(kTextSwitchOn);
    } else {
        settings_.DictIsOn = 1;
        program_.SwitchCaptureOn();
        ports_.ShowTrayIcon(TrayIconKind::On);
        ports_.SetToggleText(kTextSwitchOff);
    }
}

void TrayController::OnIconMessage(std::uint32_t mouseMessage) {
    if (!ready_) {
        return;
    }
    if (mouseMessage == kMouseRightButtonUp) {
        ports_.ShowMenu();
    } else if (mouseMessage == kMouseLeftButtonUp) {
        Toggle();
    }
}

void TrayController::OnCommand(std::uint32_t id) {
    // Until the set is loaded the loader thread owns it: no command may touch it.
    if (!ready_) {
        return;
    }
    switch (id) {
        case kCommandTranslateSelection:
            program_.TranslateSelection();
            break;
        case kCommandToggle:
            Toggle();
            break;
        case kCommandDictionaries:
            program_.OpenDictionaryWindow();
            break;
        case kCommandOptions:
            RunOptions();
            break;
        case kCommandAbout:
            RunAbout();
            break;
        case kCommandHomePage:
            ports_.OpenHomePage();
            break;
        case kCommandForum:
            ports_.OpenForum();
            break;
        case kCommandClose:
            ports_.Shutdown();
            break;
        default:
            break;
    }
}

namespace {

// Cleared again however the modal run ends, so that a failed run does not leave the
// command bringing a window to the front that is gone.
class OpenFlag {
public:
    explicit OpenFlag(bool& flag) : flag_(flag) { flag_ = true; }
    OpenFlag(const OpenFlag&) = delete;
    OpenFlag& operator=(const OpenFlag&) = delete;
    ~OpenFlag() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

// While the sheet runs the hot keys are off, so that the hot key fields receive them.
void TrayController::RunOptions() {
    if (optionsOpen_) {
        program_.BringOptionsSheetToFront();
        return;
    }
    {
        const OpenFlag open(optionsOpen_);
        ports_.UnregisterHotKeys();
        program_.RunOptionsSheet();
    }
    ports_.RegisterHotKeys();
    ports_.SaveSettings();
    program_.ApplyDictionaryWindowFont();
}

void TrayController::RunAbout() {
    if (aboutOpen_) {
        program_.BringAboutBoxToFront();
        return;
    }
    const OpenFlag open(aboutOpen_);
    program_.RunAboutBox();
}

}  // namespace vokabix
