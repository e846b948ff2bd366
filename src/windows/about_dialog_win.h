#pragma once

#include "platform/dialog_win.h"
#include "platform/user_handles_win.h"
#include "windows/link_win.h"

namespace vokabix {

// The About box: the program's icon, name and version, and links to the home page and the
// contact address.
class CAboutDlg final : public CDialog {
public:
    explicit CAboutDlg(DiagnosticLog& log);

    void RunModal() noexcept;
    void BringToFront() const noexcept;

private:
    bool OnInitDialog() override;
    void OnHandlerFailed(UINT message) noexcept override;
    void SetIcons();
    void SetIcon(int controlId, int iconId, int size, UniqueIcon& owner);

    DiagnosticLog& log_;
    CLink homePage_;
    CLink mail_;
    UniqueIcon windowIcon_;
    UniqueIcon programIcon_;
    UniqueIcon houseIcon_;
    UniqueIcon envelopeIcon_;
};

}  // namespace vokabix
