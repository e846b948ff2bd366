#pragma once

#include <windows.h>

#include <optional>

namespace vokabix {

// A window of ours: the static procedure finds the object through GWLP_USERDATA, stored at
// WM_NCCREATE, and hands each message to a small virtual handler. The object outlives its
// window: its owner, or the most derived destructor, calls Destroy() while the whole
// object can still answer WM_DESTROY. A window still there when ~CWindow runs is a fault
// (an assertion in debug builds); it is let go before it is destroyed, so that none of its
// last messages reaches the parts of the object already gone.
class CWindow {
public:
    CWindow() = default;
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;
    virtual ~CWindow();

    HWND Handle() const noexcept { return window_; }
    bool Exists() const noexcept { return window_ != nullptr; }
    void Destroy() noexcept;

protected:
    // The class is registered on first use with default attributes.
    bool CreateWindowOfClass(const wchar_t* className, DWORD style, DWORD exStyle,
                             const wchar_t* title, RECT bounds, HWND parent) noexcept;

    // Every message that no handler below takes; none runs DefWindowProc.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnCommand(UINT) {}
    virtual void OnHotKey(int) {}
    virtual void OnTimer(UINT_PTR) {}
    // True allows the session to end.
    virtual bool OnQueryEndSession() { return true; }
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT&) { return false; }
    virtual bool OnDrawItem(DRAWITEMSTRUCT&) { return false; }
    virtual void OnDestroy() {}
    // A handler of the message threw; the message then went to DefWindowProc.
    virtual void OnHandlerFailed(UINT) noexcept {}

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
};

}  // namespace vokabix
