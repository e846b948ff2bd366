#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "diagnostics/diagnostic_log.h"

namespace vokabix {

// Hands a control's messages to a handler before the control sees them; a handler that
// returns nothing lets the control have the message. Removed again when this object
// goes. No exception leaves the procedure: a handler that throws is logged.
class CControlSubclass {
public:
    using Handler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

    explicit CControlSubclass(DiagnosticLog& log) noexcept : log_(log) {}
    CControlSubclass(const CControlSubclass&) = delete;
    CControlSubclass& operator=(const CControlSubclass&) = delete;
    ~CControlSubclass();

    bool Attach(HWND control, Handler handler) noexcept;
    HWND Control() const noexcept { return control_; }
    // The control's own handling, for a handler that acts around it.
    LRESULT CallControl(UINT message, WPARAM wParam, LPARAM lParam) const noexcept;

private:
    static LRESULT CALLBACK SubclassProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self) noexcept;

    DiagnosticLog& log_;
    HWND control_ = nullptr;
    Handler handler_;
};

}  // namespace vokabix
