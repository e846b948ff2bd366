#include "capture/hook_win.h"

#include <string>

#include <span>

#include "capture/automation_source_win.h"
#include "capture/capture_at_win.h"
#include "capture/capture_controller_logic.h"
#include "capture/clipboard_win.h"
#include "capture/rest_trace_win.h"
#include "capture/selection_system_win.h"
#include "capture/selection_translation.h"
#include "capture/window_process_win.h"
#include "dictionaries/dictionary_set.h"
#include "files/file_system.h"
#include "hooklib/hook_protocol.h"
#include "platform/window_value_win.h"
#include "presentation/screen_cursor_win.h"
#include "presentation/study_list.h"
#include "presentation/translation_presenter.h"
#include "presentation/word_log.h"
#include "tooltip/cpp_tool_tip_win.h"
#include "tooltip/tip_look.h"
#include "tooltip/translation_tip_win.h"

namespace vokabix {

namespace {

// GetProcAddress hands out every export under one type.
template <typename Function>
Function ExportOf(HMODULE module, const char* name) {
    // A missing export yields null, and null stays null through both casts, so callers test the
    // result before using it.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// The controller's window and the hook library as the state machine sees them.
class HookSystem final : public CaptureSystem {
public:
    HookSystem(HWND window, hook::SetDataProc setData, UINT richTextRequest)
        : window_(window), setData_(setData), richTextRequest_(richTextRequest) {}

    void SetData(std::uint32_t code, std::int64_t value) override {
        if (setData_) {
            setData_(code, value);
        }
    }
    void StartTimer(std::uint32_t id, std::uint32_t milliseconds) override {
        ::SetTimer(window_, id, milliseconds, nullptr);
    }
    void StopTimer(std::uint32_t id) override { ::KillTimer(window_, id); }
    bool IsCtrlDown() override { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }
    bool IsOwnProcessWindow(std::uint64_t window) override {
        DWORD processId = 0;
        return ::GetWindowThreadProcessId(AsWindow(window), &processId) != 0 &&
               processId == ::GetCurrentProcessId();
    }
    std::uint64_t ForegroundWindow() override { return AsValue(::GetForegroundWindow()); }
    hook::ScreenPoint CursorPosition() override {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        return {cursor.x, cursor.y};
    }
    std::uint64_t ReceiverWindow() override { return AsValue(window_); }
    void RequestRichText(std::uint64_t window) override {
        ::PostMessageW(AsWindow(window), richTextRequest_, 0, 0);
    }
    WindowProcess ProcessOf(std::uint64_t window) override {
        return ProcessOfWindow(AsWindow(window));
    }

private:
    HWND window_;
    hook::SetDataProc setData_;
    UINT richTextRequest_;
};

// The presentation as the state machine sees it, and the state machine as the
// presentation sees it: the two call each other through it.
class PresenterBridge final : public TranslationView, public CaptureControls {
public:
    PresenterBridge(const TranslationResults& results, HookSystem& system, const CPPToolTip& tip,
                    TranslationPresenter& presenter, CaptureController& controller)
        : results_(results),
          system_(system),
          tip_(tip),
          presenter_(presenter),
          controller_(controller) {}

    void TranslateCandidates(const CandidateList& candidates,
                             std::optional<TipRect> line) override {
        presenter_.TranslateCandidates(candidates, line);
    }
    void HideTranslation() override { presenter_.HideTranslation(); }
    void NextResult() override { presenter_.NextResult(); }
    void PreviousResult() override { presenter_.PreviousResult(); }
    bool IsShownWithoutResults() override { return presenter_.Shown() && results_.Count() == 0; }
    void NoteSource(std::u16string sentence, std::u16string program) override {
        presenter_.NoteSource(std::move(sentence), std::move(program));
    }
    void AddToStudyList() override { presenter_.AddToStudyList(); }
    std::optional<TipStudyMark> StudyMark() override {
        return presenter_.Shown() ? tip_.ShownStudyMark() : std::nullopt;
    }

    void SetNavigationMode(bool on) override { system_.SetData(hook::SD_NAVIGATION, on ? 1 : 0); }
    void StopDoubleClickTimer() override { controller_.StopDoubleClickTimer(); }
    void SetStudyKey(bool on) override { system_.SetData(hook::SD_STUDYKEY, on ? kStudyKey : 0); }

private:
    const TranslationResults& results_;
    HookSystem& system_;
    const CPPToolTip& tip_;
    TranslationPresenter& presenter_;
    CaptureController& controller_;
};

}  // namespace

// Everything that needs the window, the library and the tip, in the order they depend
// on one another.
struct CHook::Parts {
    Parts(const Settings& settings, const DictionarySet& dictionaries, SmallIconSource& icons,
          FileSystem& files, const std::filesystem::path& programFolder, StudyList& studyList,
          DiagnosticLog& log, HWND window, hook::SetDataProc setData, UINT richTextRequest)
        : system(window, setData, richTextRequest),
          tip(log),
          results(dictionaries, icons, settings),
          wordLog(files, programFolder),
          // The presenter and the controller, built below, call each other only once
          // messages arrive, after this constructor has finished.
          bridge(results, system, tip, presenter, controller),
          presenter(tip, results, cursor, &bridge, settings, wordLog, &studyList),
          automation(settings, window),
          source(log, &automation),
          selectionSystem(window, setData),
          selection(selectionSystem, clipboard),
          controller(settings, system, source, bridge, selection) {}

    HookSystem system;
    CPPToolTip tip;
    ScreenCursor cursor;
    DictionaryResults results;
    WordLog wordLog;
    PresenterBridge bridge;
    TranslationPresenter presenter;
    AutomationSourceWin automation;
    TextSourceWin source;
    ClipboardWin clipboard;
    SelectionSystemWin selectionSystem;
    SelectionTranslation selection;
    CaptureController controller;
};

CHook::CHook(const Settings& settings, const DictionarySet& dictionaries, SmallIconSource& icons,
             FileSystem& files, std::filesystem::path programFolder, StudyList& studyList,
             DiagnosticLog& log)
    : settings_(settings),
      dictionaries_(dictionaries),
      icons_(icons),
      files_(files),
      programFolder_(std::move(programFolder)),
      studyList_(studyList),
      log_(log) {}

// The hooks go first, so that no report arrives for a window on its way out.
CHook::~CHook() {
    messageHook_.reset();
    windowProcHook_.reset();
    // Freed only after both hooks are removed, as their procedures, Alpha and Beta, live in this
    // module.
    library_.reset();
    parts_.reset();
    // By now parts_ is null, so a message that arrives while the window is being destroyed is
    // passed over by OnMessage and OnTimer.
    Destroy();
}

bool CHook::Create(const wchar_t* libraryFile) noexcept {
    try {
        if (!CreateWindowOfClass(L"VokabixCapture", WS_POPUP, 0, L"", RECT{0, 0, 10, 10},
                                 nullptr)) {
            return false;
        }
        LoadHookLibrary(libraryFile);
        const auto setData =
            library_ ? ExportOf<hook::SetDataProc>(library_.get(), "SetData") : nullptr;
        const UINT richTextRequest = ::RegisterWindowMessageW(hook::kTextRequestNameW);
        parts_ = std::make_unique<Parts>(settings_, dictionaries_, icons_, files_, programFolder_,
                                         studyList_, log_, Handle(), setData, richTextRequest);
        if (messageHook_) {
            parts_->system.SetData(hook::SD_MSGHOOK,
                                   reinterpret_cast<std::intptr_t>(messageHook_.get()));
        }
        if (windowProcHook_) {
            parts_->system.SetData(hook::SD_WNDPROCHOOK,
                                   reinterpret_cast<std::intptr_t>(windowProcHook_.get()));
        }
        CreateTranslationTip(parts_->tip, Handle(), settings_);
        return true;
    } catch (...) {
        log_.Write("capture", "the capture controller could not be set up");
        parts_.reset();
        return false;
    }
}

// A library that is missing, or lacks an export, leaves the program without capture.
void CHook::LoadHookLibrary(const wchar_t* libraryFile) noexcept {
    library_.reset(::LoadLibraryW(libraryFile));
    if (!library_) {
        LogFailure("hook", "the hook library did not load");
        return;
    }
    const HMODULE module = library_.get();
    if (const auto alpha = ExportOf<HOOKPROC>(module, "Alpha")) {
        messageHook_.reset(::SetWindowsHookExW(WH_GETMESSAGE, alpha, module, 0));
    }
    if (!messageHook_) {
        LogFailure("hook", "the message hook was not installed");
    }
    if (const auto beta = ExportOf<HOOKPROC>(module, "Beta")) {
        windowProcHook_.reset(::SetWindowsHookExW(WH_CALLWNDPROC, beta, module, 0));
    }
    if (!windowProcHook_) {
        LogFailure("hook", "the window procedure hook was not installed");
    }
}

// With the system's error code, read before anything else can change it.
void CHook::LogFailure(std::string_view where, std::string_view what) noexcept {
    const DWORD error = ::GetLastError();
    try {
        log_.Write(where, std::string(what) + " (error " + std::to_string(error) + ")");
    } catch (...) {
        // Out of memory for the line itself: a log line is not worth more.
    }
}

void CHook::OnHandlerFailed(UINT message) noexcept {
    LogHandlerFailure(log_, "capture", message);
}

void CHook::SwitchOn() noexcept {
    if (parts_) {
        parts_->controller.SwitchOn();
    }
}

void CHook::SwitchOff() noexcept {
    try {
        if (parts_) {
            parts_->controller.SwitchOff();
        }
    } catch (...) {
        log_.Write("capture", "switching off failed");
    }
}

bool CHook::IsActive() const noexcept {
    return parts_ && parts_->controller.IsActive();
}

void CHook::ApplyTipLook() noexcept {
    try {
        if (parts_) {
            ApplyTooltipLook(settings_, parts_->tip);
        }
    } catch (...) {
        log_.Write("capture", "the tip's look could not be applied");
    }
}

void CHook::OnTranslateSelectionKey() noexcept {
    try {
        if (parts_) {
            parts_->controller.OnTranslateSelectionKey();
        }
    } catch (...) {
        log_.Write("capture", "translating the selection failed");
    }
}

std::optional<LRESULT> CHook::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!parts_) {
        return std::nullopt;
    }
    if (message == WM_COPYDATA) {
        // Sent from the hook library in another process: each record is checked where it
        // is read. An edit control's answer comes while its request is still being sent.
        if (const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam)) {
            const auto* bytes = static_cast<const std::byte*>(data->lpData);
            const auto record =
                bytes ? std::span(bytes, data->cbData) : std::span<const std::byte>();
            if (data->dwData == hook::kEditTextDataId) {
                parts_->source.OnEditAnswer(wParam, data->dwData, record);
            } else {
                parts_->controller.OnRichText(data->dwData, record);
            }
        }
        return TRUE;
    }
    if (message == kAutomationAnswerMessage) {
        if (const std::optional<SourceText> read = parts_->automation.TakeAnswer(wParam)) {
            parts_->controller.OnAutomationText(*read);
        }
        return 0;
    }
    if (parts_->controller.OnReport(message, wParam, static_cast<std::int64_t>(lParam))) {
        return 0;
    }
    return std::nullopt;
}

void CHook::OnTimer(UINT_PTR id) {
    if (parts_) {
        // Must be a named object declared before the controller call: its destructor then runs
        // after the call, and the time between is what it measures. A temporary would end at once.
        const RestTrace trace(id == kRestTimer, parts_->tip.Handle());
        parts_->controller.OnTimer(static_cast<std::uint32_t>(id));
    }
}

}  // namespace vokabix
