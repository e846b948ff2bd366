#pragma once

namespace vokabix {

// The windows the tray opens that live in the layer above it; the application object hands
// them to the tray.
class TrayWindows {
public:
    virtual ~TrayWindows() = default;
    // Modal: returns when the sheet has closed.
    virtual void RunOptionsSheet() = 0;
    virtual void BringOptionsSheetToFront() = 0;
    // Modal: returns when the box has closed.
    virtual void RunAboutBox() = 0;
    virtual void BringAboutBoxToFront() = 0;
};

// The dictionary window re-applies its font and list look from the settings; nothing while
// it has no window.
class DictionaryWindowLook {
public:
    virtual ~DictionaryWindowLook() = default;
    virtual void ApplyFontAndLook() = 0;
};

}  // namespace vokabix
