#pragma once

#include <windows.h>

namespace vokabix {

// The body of a dialog procedure whose object keeps its window in `window` and handles the
// messages in `dispatch`, told in `failed` of a handler that threw. At WM_INITDIALOG the caller
// passes the object as `starting`, which is stored in DWLP_USER; messages before that one find no
// object and get FALSE. No exception leaves, and at WM_NCDESTROY the object lets go of the window.
template <typename Object>
INT_PTR DispatchToDialogObject(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                               Object* starting, HWND Object::*window,
                               INT_PTR (Object::*dispatch)(UINT, WPARAM, LPARAM),
                               void (Object::*failed)(UINT) noexcept) noexcept {
    if (starting != nullptr) {
        starting->*window = dialog;
        ::SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(starting));
    }
    auto* self = reinterpret_cast<Object*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    if (self == nullptr) {
        return FALSE;
    }
    INT_PTR result = FALSE;
    try {
        result = (self->*dispatch)(message, wParam, lParam);
    } catch (...) {
        (self->*failed)(message);
        result = FALSE;
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(dialog, DWLP_USER, 0);
        self->*window = nullptr;
    }
    return result;
}

}  // namespace vokabix
