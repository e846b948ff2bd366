#pragma once

#include "capture/hook_win.h"
#include "platform/kernel_handles_win.h"
#include "shell/program_lifetime.h"
#include "settings/settings_record.h"
#include "shell/system_tray_win.h"

namespace vokabix {

inline constexpr wchar_t kSingleInstanceMutex[] = L"{414C1874-BF07-4a90-84A1-F8861F41097B}";

// The application object: the tray, the capture controller and the single-instance mutex.
// Members are destroyed in reverse: the capture controller first, then the tray.
class CVokabixApp final : public StartupSteps {
public:
    explicit CVokabixApp(SettingsRecord& record) : tray_(record), hook_(record.settings) {}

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

    CSystemTray tray_;
    CHook hook_;
    UniqueMutex mutex_;
};

}  // namespace vokabix
