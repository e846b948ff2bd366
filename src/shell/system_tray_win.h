#pragma once

#include <windows.h>

#include <shellapi.h>

#include <filesystem>

#include "platform/application_win.h"
#include "platform/kernel_handles_win.h"
#include "platform/menu_xp_win.h"
#include "platform/user_handles_win.h"
#include "platform/window_win.h"
#include "settings/settings_record.h"
#include "shell/dictionary_icons_win.h"
#include "shell/dictionary_saving.h"
#include "shell/program_commands.h"
#include "shell/tray_controller.h"

namespace vokabix {

class DictionarySet;
class FileSystem;

inline constexpr UINT kTrayCallbackMessage = WM_USER;
inline constexpr UINT kDictionariesLoadedMessage = WM_USER + 1;
// Posted by the thread that wrote the changed dictionaries.
inline constexpr UINT kDictionariesWrittenMessage = WM_USER + 2;
inline constexpr wchar_t kTrayWindowClass[] = L"VokabixTray";

// The program's main window: hidden, owner of the notification icon, its menu and the
// commands reached from them and from the hot keys.
class CSystemTray final : public CWindow,
                          private TrayPorts,
                          private SaveTimer,
                          private SaveWriter,
                          private SaveFailureView {
public:
    // The set and its icons are filled by the loader thread from the files of
    // dictionaryFolder; the set is saved at Shutdown. All outlive the tray.
    CSystemTray(SettingsRecord& record, DictionarySet& dictionaries, DictionaryIcons& icons,
                FileSystem& files, std::filesystem::path dictionaryFolder,
                CApplication& application, ProgramCommands& program, DiagnosticLog& log);
    ~CSystemTray() override;

    // The hidden window, the loader thread, the menu, the icon and the hot keys.
    bool Create();
    // Where the dictionary window hands the user's changes to be written.
    DictionaryChanges& Changes() noexcept { return saving_; }

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(UINT id) override;
    void OnHotKey(int id) override;
    void OnTimer(UINT_PTR id) override;
    bool OnQueryEndSession() override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& item) override;
    bool OnDrawItem(DRAWITEMSTRUCT& item) override;
    void OnDestroy() override;
    void OnHandlerFailed(UINT message) noexcept override;

    void ShowTrayIcon(TrayIconKind icon) override;
    void SetToggleText(std::u16string_view text) override;
    void ShowBalloon(std::u16string_view text) override;
    void ShowMenu() override;
    void UnregisterHotKeys() override;
    void RegisterHotKeys() override;
    void SaveSettings() override;
    void OpenHomePage() override;
    void OpenForum() override;
    void Shutdown() override;

    void StartSaveTimer(unsigned milliseconds) override;
    void StopSaveTimer() override;
    void StartWrite(std::function<void()> write) override;
    void WaitForWrite() override;
    void ShowSaveFailure(const std::u16string& text) override;

    bool StartLoader();
    void BuildMenu();
    void LoadMenuIcons();
    void AddNotificationIcon();
    void OnDictionariesLoaded();

    SettingsRecord& record_;
    DictionarySet& dictionaries_;
    DictionaryIcons& icons_;
    FileSystem& files_;
    const std::filesystem::path dictionaryFolder_;
    CApplication& application_;
    ProgramCommands& program_;
    DiagnosticLog& log_;
    TrayController controller_;
    NOTIFYICONDATAW notifyIcon_{};
    bool iconAdded_ = false;
    UniqueIcon onIcon_;
    UniqueIcon offIcon_;
    UniqueIcon startIcon_;
    UniqueIcon dictionariesIcon_;
    UniqueIcon optionsIcon_;
    UniqueIcon aboutIcon_;
    CMenuXP menu_;
    UniqueKernelHandle loader_;
    UniqueKernelHandle writer_;
    DictionarySaving saving_;
};

}  // namespace vokabix
