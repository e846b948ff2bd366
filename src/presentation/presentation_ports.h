#pragma once

#include "tooltip/tip_component.h"

namespace vokabix {

class CursorSource {
public:
    // In screen coordinates, read at the moment of the call.
    virtual TipPoint CursorPosition() = 0;

protected:
    ~CursorSource() = default;
};

// What the presentation asks of the capture controller.
class CaptureControls {
public:
    // The hook library's navigation mode; does nothing while the library is not there.
    virtual void SetNavigationMode(bool on) = 0;
    virtual void StopDoubleClickTimer() = 0;
    // Whether the hook library passes the study key on to the reader, or swallows it.
    virtual void SetStudyKey(bool on) = 0;

protected:
    ~CaptureControls() = default;
};

}  // namespace vokabix
