/*
 * Creates a window that carries a pointer to its CWindow object and routes its messages to that
 * object's virtual handlers. WindowProc stores the pointer and window_ at WM_NCCREATE, passes
 * later messages to Dispatch, and clears both at WM_NCDESTROY, so that window_ tells whether the
 * window exists.
 */
#include "platform/window_win.h"

#include <cassert>
#include <utility>

#include "platform/window_class_win.h"

namespace vokabix {

CWindow::~CWindow() {
    assert(window_ == nullptr && "a window is destroyed before its object");
    if (window_ != nullptr) {
        const HWND window = std::exchange(window_, nullptr);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        ::DestroyWindow(window);
    }
}

// DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns, and WindowProc nulls window_
// at the latter, so a second call does nothing. It must run on the thread that created the window.
void CWindow::Destroy() noexcept {
    if (window_ != nullptr) {
        ::DestroyWindow(window_);
    }
}

bool CWindow::CreateWindowOfClass(const wchar_t* className, DWORD style, DWORD exStyle,
                                  const wchar_t* title, RECT bounds, HWND parent) noexcept {
    if (!EnsureWindowClass(className, &CWindow::WindowProc)) {
        return false;
    }
    ::CreateWindowExW(exStyle, className, title, style, bounds.left, bounds.top,
                      bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                      ::GetModuleHandleW(nullptr), this);
    // WindowProc has set window_ by now; if creation was refused after WM_NCCREATE, WM_NCDESTROY
    // has set it back to null.
    return window_ != nullptr;
}

std::optional<LRESULT> CWindow::OnMessage(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

LRESULT CWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // The low word is the command or control id: 0x00010064 gives 100, and the
            // notification code 1 is dropped.
            OnCommand(LOWORD(wParam));
            return 0;
        case WM_HOTKEY:
            OnHotKey(static_cast<int>(wParam));
            return 0;
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_QUERYENDSESSION:
            return OnQueryEndSession() ? TRUE : FALSE;
        case WM_MEASUREITEM:
            if (OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) {
                return TRUE;
            }
            break;
        case WM_DRAWITEM:
            if (OnDrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam))) {
                return TRUE;
            }
            break;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            if (const auto result = OnMessage(message, wParam, lParam)) {
                return *result;
            }
            break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK CWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<CWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object yet.
    if (self == nullptr) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    try {
        result = self->Dispatch(message, wParam, lParam);
    } catch (...) {
        self->OnHandlerFailed(message);
        result = ::DefWindowProcW(window, message, wParam, lParam);
    }
    // Done after Dispatch, which still needs window_ for DefWindowProcW. As self is used here, no
    // handler may delete the object.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
    }
    return result;
}

}  // namespace vokabix
