#include "show_tip_win.h"

#include <windows.h>

#include <optional>

#include "diagnostics/stderr_log.h"
#include "files/file_system.h"
#include "platform/user_handles_win.h"
#include "platform/window_win.h"
#include "presentation/dictionary_results.h"
#include "presentation/screen_cursor_win.h"
#include "presentation/translation_presenter.h"
#include "presentation/word_log.h"
#include "settings/registry_key_value_store_win.h"
#include "settings/settings.h"
#include "shell/dictionary_icons_win.h"
#include "tooltip/cpp_tool_tip_win.h"
#include "tooltip/translation_tip_win.h"

namespace vokabix {
namespace {

constexpr UINT kStepMessage = WM_APP + 1;
constexpr UINT kEndMessage = WM_APP + 2;

// A low-level hook has no context of its own: the window its key presses go to.
HWND keyReceiver = nullptr;

// Keys reach a tool without a focused window only through the system: a low-level hook
// sees every press, where polling GetAsyncKeyState misses a press and release shorter than
// its interval (xdotool's key is one). Nothing is swallowed.
LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code == HC_ACTION && (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN)) {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (key->vkCode == VK_UP || key->vkCode == VK_DOWN) {
            ::PostMessageW(keyReceiver, kStepMessage, key->vkCode == VK_DOWN, 0);
        } else {
            ::PostMessageW(keyReceiver, kEndMessage, 0, 0);
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hidden window that owns the tip and takes the hook's key presses.
class ShowKeyWindow final : public CWindow {
public:
    explicit ShowKeyWindow(TranslationPresenter& presenter) : presenter_(presenter) {}
    ~ShowKeyWindow() override { Destroy(); }

    bool Create() noexcept {
        return CreateWindowOfClass(L"VokabixLookupShow", WS_POPUP, 0, L"", RECT{0, 0, 10, 10},
                                   nullptr);
    }

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
        if (message == kStepMessage) {
            if (wParam != 0) {
                presenter_.NextResult();
            } else {
                presenter_.PreviousResult();
            }
            return 0;
        }
        if (message == kEndMessage) {
            presenter_.HideTranslation();
            ::PostQuitMessage(0);
            return 0;
        }
        return std::nullopt;
    }

    TranslationPresenter& presenter_;
};

void RunMessageLoop() {
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

}  // namespace

bool ShowTipUntilKey(const DictionarySet& set, const CandidateList& candidates, bool rulesOnly) {
    Settings settings;
    RegistryKeyValueStore store(HKEY_CURRENT_USER, kSettingsKey);
    settings.LoadSettings(store);
    if (rulesOnly) {
        settings.LookupVariants = 0;
    }
    // A lookup tried from the tool is no word the user looked up.
    settings.WordsLog = 0;

    DictionaryIcons icons;
    icons.Load(set);
    DictionaryResults results(set, icons, settings);
    ScreenCursor cursor;
    WordLog wordLog(RealFileSystem(), ProgramFolder());
    StderrLog log;
    CPPToolTip tip(log);
    TranslationPresenter presenter(tip, results, cursor, nullptr, settings, wordLog);
    ShowKeyWindow window(presenter);
    if (!window.Create() || !CreateTranslationTip(tip, window.Handle(), settings)) {
        return false;
    }

    keyReceiver = window.Handle();
    const UniqueHook hook(
        ::SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, ::GetModuleHandleW(nullptr), 0));
    if (!hook) {
        return false;
    }
    presenter.TranslateCandidates(candidates);
    if (presenter.Shown()) {
        RunMessageLoop();
    }
    return true;
}

}  // namespace vokabix
