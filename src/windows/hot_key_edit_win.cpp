/*
 * Feeds an edit control's key messages to a HotKeyCapture and shows the text it builds. Presses
 * and releases are turned into a KeyEvent by ReadKey, and the capture's answer decides whether the
 * text is redrawn, the focus moves on or the dialog is cancelled. Characters are swallowed, so the
 * field's content comes from ShowText alone.
 */
#include "windows/hot_key_edit_win.h"

#include "platform/wide_text_win.h"

#include <commctrl.h>

#include <string>

namespace vokabix {
namespace {

bool IsDown(int vk) {
    // The high bit means down; the low bit is only the toggle state.
    return (::GetKeyState(vk) & 0x8000) != 0;
}

}  // namespace

bool CHotKey::Attach(HWND edit) noexcept {
    if (!CSubclassedControl::Attach(edit)) {
        return false;
    }
    ShowText();
    return true;
}

void CHotKey::ShowText() const noexcept {
    const std::u16string& text = capture_.Text();
    ::SetWindowTextW(Control(), Wide(text).c_str());
    // Equal start and end select nothing and just place the caret.
    const auto end = static_cast<WPARAM>(text.size());
    ::SendMessageW(Control(), EM_SETSEL, end, static_cast<LPARAM>(end));
    ::SendMessageW(Control(), EM_SCROLLCARET, 0, 0);
}

KeyEvent CHotKey::ReadKey(WPARAM wParam, LPARAM lParam) const {
    wchar_t name[32] = {};
    // The scan code sits in the message's lParam, which this call takes as it is. It returns 0 on
    // failure, leaving the name empty.
    const int length = ::GetKeyNameTextW(static_cast<LONG>(lParam), name, 32);
    KeyEvent key;
    key.vk = static_cast<std::uint16_t>(wParam);
    key.name.assign(name, name + (length > 0 ? length : 0));
    key.ctrl = IsDown(VK_CONTROL);
    key.shift = IsDown(VK_SHIFT);
    key.alt = IsDown(VK_MENU);
    // Unlike Ctrl, Shift and Alt, the Win keys have no common code, so both are asked.
    key.win = IsDown(VK_LWIN) || IsDown(VK_RWIN);
    return key;
}

LRESULT CHotKey::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
        // Keys pressed while Alt is held arrive as system keys. Not passing them on keeps Alt +
        // F4, for example, from closing the window instead of being recorded.
        case WM_SYSKEYDOWN:
            switch (capture_.OnKeyDown(ReadKey(wParam, lParam))) {
                case KeyOutcome::PassOn:
                    // The field asks for all keys, so the dialog would not move on by itself.
                    ::SendMessageW(::GetParent(Control()), WM_NEXTDLGCTL, 0, FALSE);
                    return 0;
                case KeyOutcome::CancelDialog:
                    ::SendMessageW(::GetAncestor(Control(), GA_ROOT), WM_COMMAND, IDCANCEL, 0);
                    return 0;
                case KeyOutcome::Consumed:
                    ShowText();
                    return 0;
            }
            return 0;
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            // Read before the release is handled: releasing a Win key finishes the combination,
            // and its text must still be shown.
            const bool wasFinished = capture_.IsFinished();
            capture_.OnKeyUp(ReadKey(wParam, lParam));
            if (!wasFinished) {
                ShowText();
            }
            return 0;
        }
        case WM_CHAR:
        case WM_SYSCHAR:
            // The key presses were taken above; their characters must not be typed in.
            return 0;
        case WM_GETDLGCODE:
            // Without this answer the dialog would keep Tab, Enter and Escape for itself.
            return DLGC_WANTALLKEYS;
        case WM_SETFOCUS: {
            // The edit control creates its caret in this step, so the position is set afterwards.
            const LRESULT result = DefaultHandling(message, wParam, lParam);
            const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(Control()));
            ::SendMessageW(Control(), EM_SETSEL, end, static_cast<LPARAM>(end));
            return result;
        }
        default:
            return DefaultHandling(message, wParam, lParam);
    }
}

}  // namespace vokabix
