#include "windows/about_dialog_win.h"

#include "platform/program_icon_win.h"
#include "platform/window_front_win.h"
#include "resources/resource_ids.h"
#include "windows/product_links.h"

namespace vokabix {

CAboutDlg::CAboutDlg(DiagnosticLog& log)
    : CDialog(IDD_ABOUT), log_(log), homePage_(log), mail_(log) {}

void CAboutDlg::OnHandlerFailed(UINT message) noexcept {
    LogHandlerFailure(log_, "about box", message);
}

void CAboutDlg::RunModal() noexcept {
    CDialog::RunModal(nullptr);
}

void CAboutDlg::BringToFront() const noexcept {
    BringWindowToFront(Handle());
}

bool CAboutDlg::OnInitDialog() {
    SetIcons();
    SetItemText(IDC_LINK_HOME_PAGE, kHomePageUrl);
    SetItemText(IDC_LINK_MAIL, kContactAddress);
    homePage_.Attach(::GetDlgItem(Handle(), IDC_LINK_HOME_PAGE));
    homePage_.SetPreferBrowserExe(1);
    mail_.Attach(::GetDlgItem(Handle(), IDC_LINK_MAIL));
    mail_.SetTarget(std::u16string(kContactUrl, kContactUrl + std::size(kContactUrl) - 1));
    return true;
}

// At the sizes of the dialog's monitor. The house and the envelope sit in the upper left of
// their images, so that, centred in their frames, they stand beside the links' text.
void CAboutDlg::SetIcons() {
    const UINT dpi = ::GetDpiForWindow(Handle());
    const int smallSize = ::GetSystemMetricsForDpi(SM_CXSMICON, dpi);
    const int largeSize = ::GetSystemMetricsForDpi(SM_CXICON, dpi);
    windowIcon_ = LoadProgramIcon(IDI_ABOUT, smallSize);
    ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(windowIcon_.get()));
    SetIcon(IDC_ABOUT_PROGRAM_ICON, IDI_PROGRAM, largeSize, programIcon_);
    SetIcon(IDC_ABOUT_HOUSE_ICON, IDI_HOUSE, largeSize, houseIcon_);
    SetIcon(IDC_ABOUT_MAIL_ICON, IDI_ENVELOPE, largeSize, envelopeIcon_);
}

void CAboutDlg::SetIcon(int controlId, int iconId, int size, UniqueIcon& owner) {
    owner = LoadProgramIcon(iconId, size);
    ::SendDlgItemMessageW(Handle(), controlId, STM_SETICON, reinterpret_cast<WPARAM>(owner.get()),
                          0);
}

}  // namespace vokabix
