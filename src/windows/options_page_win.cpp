/*
 * Connects a page's logic to the real dialog controls: the sheet's notifications call the logic,
 * which reads and writes the controls back through the PageControls methods, by dialog id. Hot key
 * fields take another way, because their value is in the field's capture and not in a control
 * state that Windows can report. They are found in a list that AttachHotKeyField fills, so a
 * derived page attaches them before it calls the base OnInitDialog, where the logic first runs.
 */
#include "windows/options_page_win.h"

#include <commctrl.h>

#include "platform/wide_text_win.h"

namespace vokabix {

void COptionsPage::AttachUpDown(int upDownId, int fieldId, int low, int high) const noexcept {
    const HWND upDown = ::GetDlgItem(Handle(), upDownId);
    ::SendMessageW(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(::GetDlgItem(Handle(), fieldId)),
                   0);
    ::SendMessageW(upDown, UDM_SETRANGE32, static_cast<WPARAM>(low), static_cast<LPARAM>(high));
}

void COptionsPage::AttachHotKeyField(int id, CHotKey& field) {
    // Only a field that was attached is recorded, and the first one recorded under an id keeps it.
    if (!field.Attach(::GetDlgItem(Handle(), id)) || HotKeyField(id) != nullptr) {
        return;
    }
    hotKeyFields_.emplace_back(id, &field);
}

CHotKey* COptionsPage::HotKeyField(int id) const {
    for (const auto& [fieldId, field] : hotKeyFields_) {
        if (fieldId == id) {
            return field;
        }
    }
    return nullptr;
}

bool COptionsPage::OnInitDialog() {
    Logic().OnFirstShow(*this);
    return true;
}

void COptionsPage::OnHandlerFailed(UINT message) noexcept {
    LogHandlerFailure(log_, "options", message);
}

void COptionsPage::OnSetActive() {
    Logic().Load(*this);
}

void COptionsPage::OnKillActive() {
    Logic().Store(*this);
}

bool COptionsPage::IsChecked(int id) const {
    // The third state of a three-state box counts as not checked.
    return ::IsDlgButtonChecked(Handle(), id) == BST_CHECKED;
}

void COptionsPage::SetChecked(int id, bool checked) {
    ::CheckDlgButton(Handle(), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void COptionsPage::Enable(int id, bool enabled) {
    ::EnableWindow(::GetDlgItem(Handle(), id), enabled ? TRUE : FALSE);
}

std::u16string COptionsPage::Text(int id) const {
    const HWND item = ::GetDlgItem(Handle(), id);
    // One unit more for the terminating null. The reported length may exceed the text, so the
    // count really copied sets the result's size; an empty field gives a buffer of 1 and an empty
    // string.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(::GetWindowTextLengthW(item)) + 1);
    const int length = ::GetWindowTextW(item, buffer.data(), static_cast<int>(buffer.size()));
    return std::u16string(buffer.data(), buffer.data() + (length > 0 ? length : 0));
}

void COptionsPage::SetText(int id, std::u16string_view text) {
    ::SetDlgItemTextW(Handle(), id, Wide(text).c_str());
}

void COptionsPage::FillList(int id, std::span<const std::u16string_view> items) {
    const HWND list = ::GetDlgItem(Handle(), id);
    ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::u16string_view item : items) {
        ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
}

int COptionsPage::Selection(int id) const {
    // With nothing selected the message returns CB_ERR, which is the -1 that PageControls
    // promises.
    return static_cast<int>(::SendDlgItemMessageW(Handle(), id, CB_GETCURSEL, 0, 0));
}

void COptionsPage::SetSelection(int id, int index) {
    ::SendDlgItemMessageW(Handle(), id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

HotKeySetting COptionsPage::HotKey(int id) const {
    // Returned with its default values when no field is recorded under the id.
    HotKeySetting hotKey;
    if (CHotKey* field = HotKeyField(id)) {
        hotKey.Text = field->Capture().Text();
        hotKey.Modifiers = field->Capture().Modifiers();
        hotKey.VK = field->Capture().VK();
    }
    return hotKey;
}

void COptionsPage::SetHotKey(int id, const HotKeySetting& hotKey) {
    if (CHotKey* field = HotKeyField(id)) {
        // The capture changes first, since ShowText takes the text from it.
        field->Capture().SetCombination(hotKey.Text, hotKey.Modifiers, hotKey.VK);
        field->ShowText();
    }
}

}  // namespace vokabix
