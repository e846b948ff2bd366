#pragma once

#include <windows.h>

#include <shellapi.h>

#include "platform/application_win.h"
#include "platform/kernel_handles_win.h"
#include "platform/menu_xp_win.h"
#include "platform/user_handles_win.h"
#include "platform/window_win.h"
#include "settings/settings_record.h"
#include "shell/dictionary_icons_win.h"
#include "shell/dictionary_saving.h"
#include "shell/program_windows.h"
#include "shell/tray_controller.h"

namespace vokabix {

class CHook;
class DictionarySet;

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
    // The set is filled by the loader thread and saved at Shutdown; it outlives the tray.
    CSystemTray(SettingsRecord& record, DictionarySet& dictionaries, CApplication& application,
                DiagnosticLog& log);
    ~CSystemTray() override;

    // The hidden window, the loader thread, the menu, the icon and the hot keys.
    bool Create();
    void SetCaptureController(CHook* hook) noexcept { hook_ = hook; }
    // The dictionary window, the options sheet and the About box, from the layer above.
    void SetWindows(ProgramWindows* windows) noexcept { windows_ = windows; }
    DictionaryIcons& Icons() noexcept { return icons_; }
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

    void SwitchCaptureOn() override;
    void SwitchCaptureOff() override;
    void ShowTrayIcon(TrayIconKind icon) override;
    void SetToggleText(std::u16string_view text) override;
    void ShowBalloon(std::u16string_view text) override;
    void ShowMenu() override;
    void RunCommand(std::uint32_t id) override;
    void TranslateSelection() override;
    void ShowDictionaryWindow() override;
    void UnregisterHotKeys() override;
    void RegisterHotKeys() override;
    void RunOptionsSheet() override;
    void BringOptionsSheetToFront() override;
    void SaveSettings() override;
    void RefreshDictionaryWindow() override;
    void RunAboutBox() override;
    void BringAboutBoxToFront() override;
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
    CApplication& application_;
    DiagnosticLog& log_;
    CHook* hook_ = nullptr;
    ProgramWindows* windows_ = nullptr;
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
    DictionaryIcons icons_;
    UniqueKernelHandle loader_;
    UniqueKernelHandle writer_;
    DictionarySaving saving_;
};

}  // namespace vokabix
