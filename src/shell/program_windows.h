#pragma once

namespace vokabix {

// The windows that the tray opens. They sit above the tray and are owned by the
// application object.
class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;

    virtual void OpenDictionaryWindow() = 0;
    // After the options changed the dictionary window's font.
    virtual void ApplyDictionaryWindowFont() = 0;
    // At the end, before the dictionaries they show are released.
    virtual void CloseWindows() = 0;
};

}  // namespace vokabix
