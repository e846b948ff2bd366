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
        ports_.SwitchCaptureOff();
        ports_.ShowTrayIcon(TrayIconKind::Off);
        ports_.SetToggleText(kTextSwitchOn);
    } else {
        settings_.DictIsOn = 1;
        ports_.SwitchCaptureOn();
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

void TrayController::OnHotKey(std::uint32_t id) {
    if (ready_) {
        ports_.RunCommand(id);
    }
}

}  // namespace vokabix
