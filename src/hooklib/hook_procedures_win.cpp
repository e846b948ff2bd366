#include "hooklib/hook_procedures_win.h"

#include "hooklib/hook_logic.h"
#include "platform/window_value_win.h"

namespace vokabix::hook {

namespace {

// This process's own, not shared: set once when the library is mapped.
std::uint64_t gOwnProcessStamp = 0;

HHOOK AsHook(std::uint32_t value) {
    return reinterpret_cast<HHOOK>(static_cast<std::uintptr_t>(WidenHandle(value)));
}

class Win32HookPlatform final : public HookPlatform {
public:
    explicit Win32HookPlatform(SharedState& state) : state_(state) {}

    // Posting does not wait for the receiver, so a busy receiver does not hold up the hooked
    // thread.
    void Post(std::uint64_t window, std::uint32_t message, std::uint64_t wParam,
              std::int64_t lParam) noexcept override {
        PostMessageA(AsWindow(window), message, static_cast<WPARAM>(wParam),
                     static_cast<LPARAM>(lParam));
    }

    // Physical pixels whatever the DPI awareness of the thread the hook runs in: the
    // receiver is per-monitor aware. Read as a per-monitor aware thread, since Wine
    // scales even GetPhysicalCursorPos for a DPI-unaware one.
    bool ReadCursor(ScreenPoint& point) noexcept override {
        const DPI_AWARENESS_CONTEXT previous =
            SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        POINT cursor{};
        const BOOL read = GetCursorPos(&cursor);
        // The thread belongs to the hooked application, so its own awareness is put back before
        // the result is even checked. A null previous context means the switch failed and there is
        // nothing to restore.
        if (previous) {
            SetThreadDpiAwarenessContext(previous);
        }
        if (!read) {
            return false;
        }
        point = {cursor.x, cursor.y};
        return true;
    }

    std::size_t ClassName(std::uint64_t window, char* buffer,
                          std::size_t capacity) noexcept override {
        const int length = GetClassNameA(AsWindow(window), buffer, static_cast<int>(capacity));
        // A failed call gives 0, which the logic treats as a class name that does not match.
        return length > 0 ? static_cast<std::size_t>(length) : 0;
    }

    bool HasChildWindow(std::uint64_t window) noexcept override {
        return GetWindow(AsWindow(window), GW_CHILD) != nullptr;
    }

    std::uint32_t TickCount() noexcept override { return GetTickCount(); }

    void Destroy(std::uint64_t window) noexcept override { DestroyWindow(AsWindow(window)); }

    // The system returns the same number for the same name in each process of a session, which
    // lets the main program and the hook agree on it.
    std::uint32_t RegisterTextRequest() noexcept override {
        return RegisterWindowMessageA(kTextRequestName);
    }

    // The receiver is read at the moment of the answer, so a changed receiver takes effect at
    // once.
    void AnswerTextRequest(std::uint64_t window, ScreenPoint point) noexcept override {
        AnswerRichTextRequest(AsWindow(window), POINT{point.x, point.y},
                              AsWindow(WidenHandle(Load(state_.receiver))));
    }

    std::uint32_t RegisterEditRequest() noexcept override {
        return RegisterWindowMessageA(kEditRequestName);
    }

    void AnswerEditRequest(std::uint64_t window, std::uint32_t serial,
                           ScreenPoint client) noexcept override {
        AnswerEditTextRequest(AsWindow(window), serial, POINT{client.x, client.y},
                              AsWindow(WidenHandle(Load(state_.receiver))));
    }

    std::uint64_t OwnProcessStamp() noexcept override { return gOwnProcessStamp; }

private:
    SharedState& state_;
};

}  // namespace

void RememberOwnProcess() noexcept {
    FILETIME creation{};
    FILETIME exit{};
    FILETIME kernel{};
    FILETIME user{};
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    gOwnProcessStamp = ProcessStamp(GetCurrentProcessId(), creation.dwLowDateTime);
}

std::uint32_t RunSetData(SharedState& state, std::uint32_t code, std::int64_t value) noexcept {
    Win32HookPlatform platform(state);
    return StoreSharedValue(state, code, value, platform);
}

LRESULT RunAlpha(SharedState& state, int code, WPARAM removal, LPARAM lParam) noexcept {
    if (auto* record = reinterpret_cast<MSG*>(lParam)) {
        Win32HookPlatform platform(state);
        const QueuedMessage message{AsValue(record->hwnd),
                                    record->message,
                                    record->wParam,
                                    static_cast<std::int64_t>(record->lParam),
                                    {record->pt.x, record->pt.y}};
        if (OnQueuedMessage(state, code, static_cast<std::uint32_t>(removal), message, platform) ==
            Verdict::Swallow) {
            // Changed in the system's own record and before the call below, so that later hooks
            // and the application both see WM_NULL.
            record->message = WM_NULL;
        }
    }
    // Reached even for a null record or a swallowed message, because other programs' hooks depend
    // on the chain going on.
    return CallNextHookEx(AsHook(Load(state.msgHook)), code, removal, lParam);
}

// The record is only read, as this kind of hook cannot alter the message. sentByThisThread plays
// no part in the logic and is just passed along.
LRESULT RunBeta(SharedState& state, int code, WPARAM sentByThisThread, LPARAM lParam) noexcept {
    if (const auto* record = reinterpret_cast<const CWPSTRUCT*>(lParam)) {
        Win32HookPlatform platform(state);
        const SentMessage message{AsValue(record->hwnd), record->message, record->wParam,
                                  static_cast<std::int64_t>(record->lParam)};
        OnSentMessage(state, code, message, platform);
    }
    return CallNextHookEx(AsHook(Load(state.wndProcHook)), code, sentByThisThread, lParam);
}

}  // namespace vokabix::hook
