#pragma once

#include <windows.h>

#include "windows/hot_key_capture.h"

namespace vokabix {

// The hot key field: an edit control of a dialog, subclassed so that its key messages
// build a combination before the dialog sees them.
class CHotKey {
public:
    CHotKey() = default;
    CHotKey(const CHotKey&) = delete;
    CHotKey& operator=(const CHotKey&) = delete;
    ~CHotKey();

    bool Attach(HWND edit) noexcept;
    HotKeyCapture& Capture() { return capture_; }
    // Shows the capture's text with the caret after its end.
    void ShowText() const noexcept;

private:
    static LRESULT CALLBACK SubclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self) noexcept;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    KeyEvent ReadKey(WPARAM wParam, LPARAM lParam) const;

    HotKeyCapture capture_;
    HWND edit_ = nullptr;
};

}  // namespace vokabix
