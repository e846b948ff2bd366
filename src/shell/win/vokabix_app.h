#pragma once

#include <memory>

#include "capture/hook_win.h"
#include "platform/win_handles.h"
#include "shell/program_lifetime.h"
#include "shell/settings_record.h"
#include "shell/tray_windows.h"
#include "shell/win/system_tray.h"
#include "windows/about_dialog_win.h"
#include "windows/options_sheet_win.h"

namespace vokabix {

inline constexpr wchar_t kSingleInstanceMutex[] = L"{414C1874-BF07-4a90-84A1-F8861F41097B}";

// The application object: the tray, the capture controller, the single-instance mutex, and
// the options sheet and About box made on first use. Members are destroyed in reverse: the
// capture controller first, then the tray.
class CVokabixApp final : public StartupSteps, private TrayWindows {
public:
    explicit CVokabixApp(SettingsRecord& record)
        : settings_(record.settings), tray_(record), hook_(record.settings) {}

private:
    bool CreateSingleInstanceMutex() override;
    void SetRussianLocale() override;
    void InitializeCommonControls() override;
    bool InitializeOle() override;
    void ReportOleFailure() override;
    void CreateCaptureController() override;
    bool CreateTray() override;
    void ConnectTrayToCapture() override;
    int RunMessageLoop() override;
    void CloseMutex() override;
    void DestroyOnDemandObjects() override;
    void UninitializeOle() override;

    void RunOptionsSheet() override;
    void BringOptionsSheetToFront() override;
    void RunAboutBox() override;
    void BringAboutBoxToFront() override;

    Settings& settings_;
    CSystemTray tray_;
    CHook hook_;
    UniqueMutex mutex_;
    std::unique_ptr<COptionsSheet> optionsSheet_;
    std::unique_ptr<CAboutDlg> aboutBox_;
};

}  // namespace vokabix
