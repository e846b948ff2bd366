#include "windows/hot_key_edit_win.h"

#include "platform/wide_text_win.h"

#include <commctrl.h>

#include <string>

#include "platform/subclass_dispatch_win.h"

namespace vokabix {
namespace {

constexpr UINT_PTR kSubclassId = 1;

bool IsDown(int vk) {
    return (::GetKeyState(vk) & 0x8000) != 0;
}

}  // namespace

CHotKey::~CHotKey() {
    if (edit_ != nullptr) {
        ::RemoveWindowSubclass(edit_, &CHotKey::SubclassProc, kSubclassId);
    }
}

bool CHotKey::Attach(HWND edit) noexcept {
    if (!::SetWindowSubclass(edit, &CHotKey::SubclassProc, kSubclassId,
                             reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    edit_ = edit;
    ShowText();
    return true;
}

void CHotKey::ShowText() const noexcept {
    const std::u16string& text = capture_.Text();
    ::SetWindowTextW(edit_, Wide(text).c_str());
    const auto end = static_cast<WPARAM>(text.size());
    ::SendMessageW(edit_, EM_SETSEL, end, static_cast<LPARAM>(end));
    ::SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

KeyEvent CHotKey::ReadKey(WPARAM wParam, LPARAM lParam) const {
    wchar_t name[32] = {};
    const int length = ::GetKeyNameTextW(static_cast<LONG>(lParam), name, 32);
    KeyEvent key;
    key.vk = static_cast<std::uint16_t>(wParam);
    key.name.assign(name, name + (length > 0 ? length : 0));
    key.ctrl = IsDown(VK_CONTROL);
    key.shift = IsDown(VK_SHIFT);
    key.alt = IsDown(VK_MENU);
    key.win = IsDown(VK_LWIN) || IsDown(VK_RWIN);
    return key;
}

LRESULT CHotKey::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            switch (capture_.OnKeyDown(ReadKey(wParam, lParam))) {
                case KeyOutcome::PassOn:
                    // The field asks for all keys, so the dialog would not move on by itself.
                    ::SendMessageW(::GetParent(edit_), WM_NEXTDLGCTL, 0, FALSE);
                    return 0;
                case KeyOutcome::CancelDialog:
                    ::SendMessageW(::GetAncestor(edit_, GA_ROOT), WM_COMMAND, IDCANCEL, 0);
                    return 0;
                case KeyOutcome::Consumed:
                    ShowText();
                    return 0;
            }
            return 0;
        case WM_KEYUP:
        case WM_SYSKEYUP: {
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
            return DLGC_WANTALLKEYS;
        case WM_SETFOCUS: {
            const LRESULT result = ::DefSubclassProc(edit_, message, wParam, lParam);
            const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(edit_));
            ::SendMessageW(edit_, EM_SETSEL, end, static_cast<LPARAM>(end));
            return result;
        }
        case WM_NCDESTROY: {
            // The field may be attached again to the edit control of a dialog opened later.
            const HWND edit = edit_;
            ::RemoveWindowSubclass(edit, &CHotKey::SubclassProc, kSubclassId);
            edit_ = nullptr;
            return ::DefSubclassProc(edit, message, wParam, lParam);
        }
        default:
            return ::DefSubclassProc(edit_, message, wParam, lParam);
    }
}

LRESULT CALLBACK CHotKey::SubclassProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self) noexcept {
    return DispatchToSubclassObject(edit, message, wParam, lParam, self, &CHotKey::OnMessage);
}

}  // namespace vokabix
