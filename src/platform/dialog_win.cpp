#include "platform/dialog_win.h"

#include <cassert>
#include <cwchar>
#include <utility>
#include <vector>

#include "platform/dialog_dispatch_win.h"

namespace vokabix {

CDialog::~CDialog() {
    assert((dialog_ == nullptr || modal_) && "a dialog is closed before its object");
    if (dialog_ != nullptr && !modal_) {
        // Clearing dialog_ and DWLP_USER first keeps the messages sent during DestroyWindow away
        // from this object, whose derived part is already gone. OnDestroy is therefore not called
        // on this path.
        const HWND dialog = std::exchange(dialog_, nullptr);
        ::SetWindowLongPtrW(dialog, DWLP_USER, 0);
        ::DestroyWindow(dialog);
    }
}

INT_PTR CDialog::RunModal(HWND owner) noexcept {
    modal_ = true;
    return ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId_), owner,
                             &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
}

bool CDialog::CreateModeless(HWND owner) noexcept {
    modal_ = false;
    ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId_), owner,
                         &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    // dialog_ was filled during the call, at WM_INITDIALOG. It is null again if OnInitDialog
    // closed the dialog.
    return dialog_ != nullptr;
}

std::wstring CDialog::ItemText(int id) const {
    const HWND item = ::GetDlgItem(dialog_, id);
    // One more than the text length, for the terminating null. An empty control gives a buffer of
    // one and an empty string.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(::GetWindowTextLengthW(item)) + 1);
    const int length = ::GetWindowTextW(item, buffer.data(), static_cast<int>(buffer.size()));
    return std::wstring(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

// The view need not end in a null character, which the system call requires, hence the copy.
void CDialog::SetItemText(int id, std::wstring_view text) const {
    ::SetDlgItemTextW(dialog_, id, std::wstring(text).c_str());
}

bool CDialog::IsChecked(int id) const noexcept {
    return ::IsDlgButtonChecked(dialog_, id) == BST_CHECKED;
}

void CDialog::SetChecked(int id, bool checked) const noexcept {
    ::CheckDlgButton(dialog_, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

std::optional<int> CDialog::ItemInt(int id) const noexcept {
    BOOL translated = FALSE;
    // Zero is a valid number, so only the flag tells failure. A typed -5 arrives as 4294967291 and
    // the cast below makes it -5 again.
    const UINT value = ::GetDlgItemInt(dialog_, id, &translated, TRUE);
    if (!translated) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void CDialog::SetItemInt(int id, int value) const noexcept {
    ::SetDlgItemInt(dialog_, id, static_cast<UINT>(value), TRUE);
}

void CDialog::OnCommand(UINT id, UINT) {
    // An override that does not pass these two ids on to this method has to end the dialog itself.
    if (id == IDOK || id == IDCANCEL) {
        if (modal_) {
            EndModal(static_cast<INT_PTR>(id));
        } else {
            Close();
        }
    }
}

std::optional<INT_PTR> CDialog::OnMessage(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

void CDialog::EndModal(INT_PTR result) noexcept {
    ::EndDialog(dialog_, result);
}

void CDialog::Close() noexcept {
    if (dialog_ != nullptr) {
        ::DestroyWindow(dialog_);
    }
}

INT_PTR CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog() ? TRUE : FALSE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_DESTROY:
            OnDestroy();
            return TRUE;
        default:
            // A handler that returns nothing leaves the message to the dialog manager, which acts
            // on FALSE.
            if (const auto result = OnMessage(message, wParam, lParam)) {
                return *result;
            }
            return FALSE;
    }
}

INT_PTR CALLBACK CDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
    auto* starting = message == WM_INITDIALOG ? reinterpret_cast<CDialog*>(lParam) : nullptr;
    return DispatchToDialogObject(dialog, message, wParam, lParam, starting, &CDialog::dialog_,
                                  &CDialog::Dispatch, &CDialog::OnHandlerFailed);
}

}  // namespace vokabix
