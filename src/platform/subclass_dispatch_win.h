#pragma once

#include <windows.h>

#include <commctrl.h>

namespace vokabix {

// The body of a subclass procedure whose object, given as the subclass data, handles the
// messages in `handle`. No exception leaves; on one the control's own procedure answers.
template <typename Object>
LRESULT DispatchToSubclassObject(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                 DWORD_PTR object,
                                 LRESULT (Object::*handle)(UINT, WPARAM, LPARAM)) noexcept {
    try {
        return (reinterpret_cast<Object*>(object)->*handle)(message, wParam, lParam);
    } catch (...) {
        return ::DefSubclassProc(control, message, wParam, lParam);
    }
}

}  // namespace vokabix
