#include "platform/property_sheet_win.h"

#include "platform/dialog_dispatch_win.h"

namespace vokabix {
namespace {

// PropertySheetW gives its callback no user value: the sheet being started is kept here for
// the one call that reports its window. Sheets run one at a time on the UI thread.
thread_local CPropertySheet* startingSheet = nullptr;

}  // namespace

// The record holds a plain pointer to this page, so the page has to outlive the sheet.
PROPSHEETPAGEW CPropertyPage::Record() noexcept {
    PROPSHEETPAGEW record{};
    record.dwSize = sizeof(record);
    record.hInstance = ::GetModuleHandleW(nullptr);
    record.pszTemplate = MAKEINTRESOURCEW(templateId_);
    record.pfnDlgProc = &CPropertyPage::PageProc;
    record.lParam = reinterpret_cast<LPARAM>(this);
    return record;
}

INT_PTR CPropertyPage::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            return OnInitDialog() ? TRUE : FALSE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_NOTIFY:
            // The sheet reads its answer from DWLP_MSGRESULT; the returned TRUE only says that an
            // answer is there. It is written after the handler has run, so a handler cannot change
            // it.
            switch (reinterpret_cast<NMHDR*>(lParam)->code) {
                case PSN_SETACTIVE:
                    OnSetActive();
                    ::SetWindowLongPtrW(page_, DWLP_MSGRESULT, 0);
                    return TRUE;
                // FALSE lets the page lose the focus, so OnKillActive can store input but cannot
                // hold the user on the page.
                case PSN_KILLACTIVE:
                    OnKillActive();
                    ::SetWindowLongPtrW(page_, DWLP_MSGRESULT, FALSE);
                    return TRUE;
                case PSN_APPLY:
                    OnApply();
                    ::SetWindowLongPtrW(page_, DWLP_MSGRESULT, PSNRET_NOERROR);
                    return TRUE;
                // Other notifications, such as those of the page's own controls, go on to
                // OnMessage below.
                default:
                    break;
            }
            break;
        default:
            break;
    }
    INT_PTR result = FALSE;
    // What OnMessage wrote to result counts only when it returns true.
    return OnMessage(message, wParam, lParam, result) ? result : FALSE;
}

INT_PTR CALLBACK CPropertyPage::PageProc(HWND page, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept {
    auto* starting = message == WM_INITDIALOG
                         ? reinterpret_cast<CPropertyPage*>(
                               reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam)
                         : nullptr;
    return DispatchToDialogObject(page, message, wParam, lParam, starting, &CPropertyPage::page_,
                                  &CPropertyPage::Dispatch, &CPropertyPage::OnHandlerFailed);
}

INT_PTR CPropertySheet::RunModal(HWND owner, HICON smallIcon, bool ownTaskbarButton) noexcept {
    ownTaskbarButton_ = ownTaskbarButton;
    // The header points into this vector, so it has to live until PropertySheetW returns.
    std::vector<PROPSHEETPAGEW> records;
    records.reserve(pages_.size());
    for (CPropertyPage* page : pages_) {
        records.push_back(page->Record());
    }
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    // PSH_PROPSHEETPAGE makes the sheet read ppsp as an array of records rather than page handles.
    // Without PSH_USEHICON a null icon is ignored.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK |
                     (smallIcon != nullptr ? PSH_USEHICON : 0);
    header.hwndParent = owner;
    header.hInstance = ::GetModuleHandleW(nullptr);
    header.hIcon = smallIcon;
    header.pszCaption = caption_.c_str();
    header.nPages = static_cast<UINT>(records.size());
    header.ppsp = records.data();
    header.pfnCallback = &CPropertySheet::SheetCallback;
    // The callback runs inside PropertySheetW, so the pointer is set just before the call and
    // cleared right after it.
    startingSheet = this;
    const INT_PTR result = ::PropertySheetW(&header);
    startingSheet = nullptr;
    sheet_ = nullptr;
    return result;
}

int CALLBACK CPropertySheet::SheetCallback(HWND sheet, UINT message, LPARAM) noexcept {
    // The callback is also called before the window exists; only this message brings a handle to
    // keep.
    if (message == PSCB_INITIALIZED && startingSheet != nullptr) {
        startingSheet->sheet_ = sheet;
        // Before the window is shown, so that the taskbar takes it as an application window.
        if (startingSheet->ownTaskbarButton_) {
            ::SetWindowLongPtrW(sheet, GWL_EXSTYLE,
                                ::GetWindowLongPtrW(sheet, GWL_EXSTYLE) | WS_EX_APPWINDOW);
        }
    }
    return 0;
}

}  // namespace vokabix
