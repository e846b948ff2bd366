#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace vokabix {

// A dialog from a resource template, modal or modeless. The procedure finds the object
// through DWLP_USER, stored at WM_INITDIALOG; no exception leaves it.
class CDialog {
public:
    explicit CDialog(int templateId) noexcept : templateId_(templateId) {}
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;
    virtual ~CDialog();

    // The value given to EndModal; -1 when the template could not be used.
    INT_PTR RunModal(HWND owner) noexcept;
    bool CreateModeless(HWND owner) noexcept;
    HWND Handle() const noexcept { return dialog_; }
    bool Exists() const noexcept { return dialog_ != nullptr; }
    // Destroys a modeless dialog. Its owner calls it before the object dies, as with
    // CWindow::Destroy; ~CDialog only lets go of one still there (asserted in debug).
    void Close() noexcept;

    // Data exchange with the controls.
    std::wstring ItemText(int id) const;
    void SetItemText(int id, std::wstring_view text) const;
    bool IsChecked(int id) const noexcept;
    void SetChecked(int id, bool checked) const noexcept;
    std::optional<int> ItemInt(int id) const noexcept;
    void SetItemInt(int id, int value) const noexcept;

protected:
    // False when the focus was set by the handler.
    virtual bool OnInitDialog() { return true; }
    // A handler of the message threw; the message counts as not handled.
    virtual void OnHandlerFailed(UINT) noexcept {}
    // The default ends a modal dialog with OK or Cancel and destroys a modeless one.
    virtual void OnCommand(UINT id, UINT notifyCode);
    virtual std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnDestroy() {}
    void EndModal(INT_PTR result) noexcept;

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND dialog_ = nullptr;
    bool modal_ = false;
};

}  // namespace vokabix
