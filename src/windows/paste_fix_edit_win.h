#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/control_subclass_win.h"

namespace vokabix {

// A single-line edit whose paste over the whole content (or into an empty field) drops
// the white space around the pasted text, as words copied from elsewhere carry spaces and
// line breaks. Key presses, characters and the wheel go to a filter first, which may take
// them.
class CPasteFixEdit {
public:
    using InputFilter = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

    explicit CPasteFixEdit(DiagnosticLog& log) noexcept : subclass_(log) {}

    bool Attach(HWND edit, InputFilter inputFilter) noexcept;
    HWND Handle() const noexcept { return subclass_.Control(); }

    std::wstring Text() const;
    // Caret after the end, scrolled into view.
    void SetTextCaretAtEnd(const std::wstring& text) const noexcept;
    // Ctrl+Backspace: one undoable replacement.
    void DeleteBeforeCaret() const noexcept;

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Paste(WPARAM wParam, LPARAM lParam);

    CControlSubclass subclass_;
    InputFilter inputFilter_;
};

}  // namespace vokabix
