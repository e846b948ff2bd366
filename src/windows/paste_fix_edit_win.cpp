/*
 * Handles paste, input filtering and Ctrl+Backspace for a subclassed edit control. Messages arrive
 * in OnMessage, which answers a paste itself and offers keys, characters and the wheel to the
 * filter. The text rules come from search_field_rules, and the control itself holds the text and
 * the selection.
 */
#include "windows/paste_fix_edit_win.h"

#include <string>
#include <vector>

#include "platform/wide_text_win.h"
#include "windows/search_field_rules.h"

namespace vokabix {
namespace {

std::u16string ToU16(const std::wstring& text) {
    return std::u16string(text.begin(), text.end());
}

}  // namespace

bool CPasteFixEdit::Attach(HWND edit, InputFilter inputFilter) noexcept {
    inputFilter_ = std::move(inputFilter);
    // The handler captures this, so the object must stay at its address while the control is
    // subclassed.
    return subclass_.Attach(edit, [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return OnMessage(message, wParam, lParam);
    });
}

std::wstring CPasteFixEdit::Text() const {
    const HWND edit = Handle();
    // One more unit for the terminating NUL, which GetWindowTextLengthW does not count.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(::GetWindowTextLengthW(edit)) + 1);
    const int length = ::GetWindowTextW(edit, buffer.data(), static_cast<int>(buffer.size()));
    return std::wstring(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

void CPasteFixEdit::SetTextCaretAtEnd(const std::wstring& text) const noexcept {
    const HWND edit = Handle();
    ::SetWindowTextW(edit, text.c_str());
    const auto end = static_cast<WPARAM>(text.size());
    ::SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
    ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void CPasteFixEdit::DeleteBeforeCaret() const noexcept {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    // With the caret at 5 and no selection the range is 0 to 5; at 0 there is none and the text
    // stays untouched.
    if (const auto range = CtrlBackspaceDeletion(start, end)) {
        ::SendMessageW(Handle(), EM_SETSEL, range->start, static_cast<LPARAM>(range->end));
        ::SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
    }
}

std::optional<LRESULT> CPasteFixEdit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PASTE:
            return Paste(wParam, lParam);
        case WM_KEYDOWN:
        case WM_CHAR:
        case WM_MOUSEWHEEL:
            // An empty filter is tested first, since calling an empty std::function throws.
            if (inputFilter_ && inputFilter_(message, wParam, lParam)) {
                return 0;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

LRESULT CPasteFixEdit::Paste(WPARAM wParam, LPARAM lParam) {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    // Must be worked out before the control pastes, because the paste replaces the selection and
    // changes the length.
    const bool whole =
        SelectionCoversAll(start, end, static_cast<std::size_t>(::GetWindowTextLengthW(Handle())));
    const LRESULT result = subclass_.CallControl(WM_PASTE, wParam, lParam);
    if (whole) {
        // A paste of "  word " over everything leaves "word"; a paste into the middle of other
        // text keeps its spaces.
        SetTextCaretAtEnd(Wide(TrimWhiteSpace(ToU16(Text()))));
    }
    return result;
}

}  // namespace vokabix
