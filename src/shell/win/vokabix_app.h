#pragma once

#include <memory>
#include "capture/hook_win.h"

#include "platform/win_handles.h"
#include "shell/program_lifetime.h"
#include "shell/settings_record.h"
#include "shell/win/system_tray.h"
#include "windows/dictionary_dlg_win.h"

namespace vokabix {

inline constexpr wchar_t kSingleInstanceMutex[] = L"{414C1874-BF07-4a90-84A1-F8861F41097B}";

// The application object: the tray, the capture controller, the windows the tray opens and
// the single-instance mutex. Members are destroyed in reverse: the windows, the capture
// controller, then the tray.
class CVokabixApp final : public StartupSteps, private ProgramWindows {
public:
    explicit CVokabixApp(SettingsRecord& record)
        : record_(record), tray_(record), hook_(record.settings) {}

private:
    void OpenDictionaryWindow() override;
    void ApplyDictionaryWindowFont() override;
    void CloseWindows() override;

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

    SettingsRecord& record_;
    CSystemTray tray_;
    CHook hook_;
    std::unique_ptr<CDictionaryDlg> dictionaryWindow_;
    UniqueMutex mutex_;
};

}  // namespace vokabix
