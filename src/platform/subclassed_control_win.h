#pragma once

#include <windows.h>

#include "diagnostics/diagnostic_log.h"

namespace vokabix {

// A control of a dialog whose messages an object of ours sees before the control does. The
// object lets go of the control when the control is destroyed, so that it can be attached
// to the control of a dialog opened later; no exception leaves the subclass procedure: a
// handler that throws is logged and the control handles the message.
class CSubclassedControl {
public:
    explicit CSubclassedControl(DiagnosticLog& log) noexcept : log_(log) {}
    CSubclassedControl(const CSubclassedControl&) = delete;
    CSubclassedControl& operator=(const CSubclassedControl&) = delete;
    virtual ~CSubclassedControl();

    bool Attach(HWND control) noexcept;
    HWND Control() const noexcept { return control_; }

protected:
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The control's own handling of a message.
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const noexcept;

private:
    static LRESULT CALLBACK SubclassProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self) noexcept;
    void Detach() noexcept;

    DiagnosticLog& log_;
    HWND control_ = nullptr;
};

}  // namespace vokabix
