#pragma once

namespace vokabix {

// The program's commands that the tray's menu and hot keys reach beyond the tray: the
// capture controller and the windows above the tray. The application object answers them.
class ProgramCommands {
public:
    virtual ~ProgramCommands() = default;

    virtual void SwitchCaptureOn() = 0;
    virtual void SwitchCaptureOff() = 0;
    virtual void TranslateSelection() = 0;
    virtual void OpenDictionaryWindow() = 0;
    // After the options changed the dictionary window's font and list look; nothing while
    // it has no window.
    virtual void ApplyDictionaryWindowFont() = 0;
    // At the end, before the dictionaries they show are released.
    virtual void CloseWindows() = 0;
    // Modal: returns when the sheet has closed.
    virtual void RunOptionsSheet() = 0;
    virtual void BringOptionsSheetToFront() = 0;
    // Modal: returns when the box has closed.
    virtual void RunAboutBox() = 0;
    virtual void BringAboutBoxToFront() = 0;
};

}  // namespace vokabix
