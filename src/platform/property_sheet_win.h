#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace vokabix {

// One page of a property sheet, from a dialog template. The procedure finds the object
// through DWLP_USER, stored at WM_INITDIALOG from the page record; no exception leaves it.
class CPropertyPage {
public:
    explicit CPropertyPage(int templateId) noexcept : templateId_(templateId) {}
    CPropertyPage(const CPropertyPage&) = delete;
    CPropertyPage& operator=(const CPropertyPage&) = delete;
    virtual ~CPropertyPage() = default;

    HWND Handle() const noexcept { return page_; }
    PROPSHEETPAGEW Record() noexcept;

protected:
    virtual bool OnInitDialog() { return true; }
    // A handler of the message threw; the message counts as not handled.
    virtual void OnHandlerFailed(UINT) noexcept {}
    // The page became the current tab.
    virtual void OnSetActive() {}
    // The page stops being the current tab: another tab was chosen, or OK was pressed.
    virtual void OnKillActive() {}
    // The sheet's OK, for every page that was shown.
    virtual void OnApply() {}
    virtual void OnCommand(UINT, UINT) {}
    // True when handled, with the dialog procedure's result.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

private:
    static INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND page_ = nullptr;
};

// A modal sheet without Apply and Help buttons over pages the caller owns, starting on the
// first page.
class CPropertySheet {
public:
    explicit CPropertySheet(std::wstring caption) : caption_(std::move(caption)) {}

    void AddPage(CPropertyPage& page) { pages_.push_back(&page); }
    // The window while the sheet runs, else null.
    HWND Handle() const noexcept { return sheet_; }
    // With ownTaskbarButton the sheet is an application window even when it has an owner.
    INT_PTR RunModal(HWND owner, HICON smallIcon, bool ownTaskbarButton = false) noexcept;

private:
    static int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM lParam) noexcept;

    std::wstring caption_;
    std::vector<CPropertyPage*> pages_;
    HWND sheet_ = nullptr;
    bool ownTaskbarButton_ = false;
};

}  // namespace vokabix
