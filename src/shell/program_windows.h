#pragma once

namespace vokabix {

// The windows that the tray opens. They sit above the tray and are owned by the
// application object.
class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;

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
