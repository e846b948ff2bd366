#include "platform/control_subclass_win.h"

#include <commctrl.h>

namespace vokabix {

CControlSubclass::~CControlSubclass() {
    if (control_ != nullptr) {
        ::RemoveWindowSubclass(control_, &CControlSubclass::SubclassProc,
                               reinterpret_cast<UINT_PTR>(this));
    }
}

bool CControlSubclass::Attach(HWND control, Handler handler) noexcept {
    // Stored before the subclass is installed, so that the procedure finds the handler from its
    // first message on.
    handler_ = std::move(handler);
    // The object's address tells several subclasses of one control apart.
    if (!::SetWindowSubclass(control, &CControlSubclass::SubclassProc,
                             reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    control_ = control;
    return true;
}

LRESULT CControlSubclass::CallControl(UINT message, WPARAM wParam, LPARAM lParam) const noexcept {
    return ::DefSubclassProc(control_, message, wParam, lParam);
}

LRESULT CALLBACK CControlSubclass::SubclassProc(HWND control, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR, DWORD_PTR self) noexcept {
    auto* subclass = reinterpret_cast<CControlSubclass*>(self);
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(control, &CControlSubclass::SubclassProc,
                               reinterpret_cast<UINT_PTR>(subclass));
        subclass->control_ = nullptr;
        return ::DefSubclassProc(control, message, wParam, lParam);
    }
    try {
        if (subclass->handler_) {
            if (const auto result = subclass->handler_(message, wParam, lParam)) {
                return *result;
            }
        }
    } catch (...) {
        LogHandlerFailure(subclass->log_, "control", message);
        return 0;
    }
    return ::DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace vokabix
