#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "diagnostics/diagnostic_log.h"
#include "platform/kernel_handles_win.h"
#include "platform/user_handles_win.h"
#include "platform/window_win.h"
#include "presentation/dictionary_results.h"
#include "settings/settings.h"

namespace vokabix {

inline constexpr wchar_t kHookLibraryFile[] = L"vxhook.dll";

class DictionarySet;
class FileSystem;
class StudyList;

// The capture controller: a hidden window that loads the hook library, installs its two
// system-wide hooks, receives their reports and turns a cursor at rest into a
// translation. The state machine is CaptureController; this is its Win32 side.
class CHook final : public CWindow {
public:
    // All outlive the controller; the set and its icons are read only after the loader
    // has filled them. The word log goes to programFolder; the study list is shared with
    // the dictionary window.
    CHook(const Settings& settings, const DictionarySet& dictionaries, SmallIconSource& icons,
          FileSystem& files, std::filesystem::path programFolder, StudyList& studyList,
          DiagnosticLog& log);
    ~CHook() override;

    // The library file is found beside the program. Reporting stays off until SwitchOn.
    bool Create(const wchar_t* libraryFile = kHookLibraryFile) noexcept;
    void SwitchOn() noexcept;
    void SwitchOff() noexcept;
    bool IsActive() const noexcept;
    void ApplyTipLook() noexcept;
    // Command 139, the TranslateSelection hot key.
    void OnTranslateSelectionKey() noexcept;

    struct Parts;

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void LoadHookLibrary(const wchar_t* libraryFile) noexcept;
    void LogFailure(std::string_view where, std::string_view what) noexcept;
    void OnHandlerFailed(UINT message) noexcept override;

    const Settings& settings_;
    const DictionarySet& dictionaries_;
    SmallIconSource& icons_;
    FileSystem& files_;
    const std::filesystem::path programFolder_;
    StudyList& studyList_;
    DiagnosticLog& log_;
    UniqueModule library_;
    UniqueHook messageHook_;
    UniqueHook windowProcHook_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace vokabix
