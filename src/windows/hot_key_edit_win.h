#pragma once

#include <windows.h>

#include "platform/subclassed_control_win.h"
#include "windows/hot_key_capture.h"

namespace vokabix {

// The hot key field: an edit control of a dialog, subclassed so that its key messages
// build a combination before the dialog sees them.
class CHotKey final : public CSubclassedControl {
public:
    explicit CHotKey(DiagnosticLog& log) noexcept : CSubclassedControl(log) {}
    // Shows the capture's text once attached.
    bool Attach(HWND edit) noexcept;
    HotKeyCapture& Capture() { return capture_; }
    // Shows the capture's text with the caret after its end.
    void ShowText() const noexcept;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    KeyEvent ReadKey(WPARAM wParam, LPARAM lParam) const;

    HotKeyCapture capture_;
};

}  // namespace vokabix
