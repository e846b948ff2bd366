#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace vokabix {

// Hands a control's messages to a handler before the control sees them; a handler that
// returns nothing lets the control have the message. Removed again when this object
// goes. No exception leaves the procedure.
class CControlSubclass {
public:
    using Handler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

    CControlSubclass() = default;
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

    HWND control_ = nullptr;
    Handler handler_;
};

}  // namespace vokabix
