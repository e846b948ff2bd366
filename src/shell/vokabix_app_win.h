#pragma once

#include <filesystem>
#include <memory>

#include "capture/hook_win.h"
#include "diagnostics/queued_log.h"
#include "dictionaries/dictionary_set.h"
#include "files/file_system.h"
#include "platform/application_win.h"
#include "platform/kernel_handles_win.h"
#include "presentation/study_list.h"
#include "settings/settings_record.h"
#include "shell/dictionary_icons_win.h"
#include "shell/log_file_storage.h"
#include "shell/program_commands.h"
#include "shell/program_lifetime.h"
#include "shell/program_place.h"
#include "shell/system_tray_win.h"
#include "windows/about_dialog_win.h"
#include "windows/dictionary_dlg_win.h"
#include "windows/options_sheet_win.h"

namespace vokabix {

inline constexpr wchar_t kSingleInstanceMutex[] = L"{414C1874-BF07-4a90-84A1-F8861F41097B}";

// The application object: the only place the program's parts are connected. It owns them
// and hands each, in its constructor, a reference to what it uses; the tray reaches the
// capture controller and the windows above it through the program's commands, which this
// object answers. Members are built in this order and destroyed in reverse: the capture
// controller first (the study list it adds to goes after it and the dictionary window), then the
// tray (which waits for the loader thread), then the icons and the set that they all read, the
// settings record, which saves itself to the store, and the log last of all. The dictionary window,
// the options sheet and the About box are made on first use and destroyed before the others
// (DestroyOnDemandObjects).
class CVokabixApp final : public StartupSteps, private ProgramCommands {
public:
    // files: every part reads and writes through it. logFolder: where the diagnostic log
    // goes; empty for none.
    CVokabixApp(KeyValueStore& store, FileSystem& files, const ProgramPlace& place,
                const std::filesystem::path& logFolder);

private:
    void SwitchCaptureOn() override;
    void SwitchCaptureOff() override;
    void TranslateSelection() override;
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
    int RunMessageLoop() override;
    void CloseMutex() override;
    void DestroyOnDemandObjects() override;
    void UninitializeOle() override;

    void RunOptionsSheet() override;
    void BringOptionsSheetToFront() override;
    void RunAboutBox() override;
    void BringAboutBoxToFront() override;

    FileSystem& files_;
    const ProgramPlace place_;
    // The Run key's value, or none at all in a portable copy.
    const std::unique_ptr<StartupEntry> startup_;
    // Made before and gone after every part that reports to it.
    LogFileStorage logFile_;
    QueuedLog log_;
    CApplication application_;
    SettingsRecord record_;
    DictionarySet dictionaries_;
    DictionaryIcons icons_;
    // Added to from the tip, browsed and pruned in the dictionary window.
    StudyList studyList_;
    CSystemTray tray_;
    CHook hook_;
    std::unique_ptr<CDictionaryDlg> dictionaryWindow_;
    UniqueMutex mutex_;
    std::unique_ptr<COptionsSheet> optionsSheet_;
    std::unique_ptr<CAboutDlg> aboutBox_;
};

}  // namespace vokabix
