#include "hooklib/hook_logic.h"

#include <cstdlib>
#include <cstring>

namespace vokabix::hook {

namespace {

constexpr char kPopupMenuClass[] = "#32768";
// Room for more than the name and its terminator: a longer class name then comes back as 7 to 9
// characters and fails the length test, instead of being cut down to a match.
constexpr std::size_t kPopupMenuClassBuffer = 10;
constexpr char kOperaClass[] = "OperaWindowClass";
constexpr std::size_t kOperaClassBuffer = 20;

// The local buffer has kOperaClassBuffer bytes, so bufferSize must not exceed that. A length of 0
// from the platform matches neither class name.
bool ClassNameIs(HookPlatform& platform, std::uint64_t window, const char* expected,
                 std::size_t bufferSize) noexcept {
    char buffer[kOperaClassBuffer] = {};
    const std::size_t length = platform.ClassName(window, buffer, bufferSize);
    return length == std::strlen(expected) && std::memcmp(buffer, expected, length) == 0;
}

// The receiver decides which programs get no tips; here the hooks of a process it named
// only fall silent.
bool IsExcludedProcess(SharedState& state, HookPlatform& platform) noexcept {
    const std::uint32_t used = Load(state.excludedUsed);
    if (used == 0) {
        return false;
    }
    const std::uint64_t own = platform.OwnProcessStamp();
    for (std::uint32_t slot = 0; slot < used && slot < kExcludedProcessSlots; ++slot) {
        if (Load(state.excludedProcesses[slot]) == own) {
            return true;
        }
    }
    return false;
}

void ExcludeProcess(SharedState& state, std::uint64_t stamp) noexcept {
    const std::uint32_t next = Load(state.excludedNext);
    Store(state.excludedProcesses[next % kExcludedProcessSlots], stamp);
    Store(state.excludedNext, (next + 1) % kExcludedProcessSlots);
    const std::uint32_t used = Load(state.excludedUsed);
    if (used < kExcludedProcessSlots) {
        Store(state.excludedUsed, used + 1);
    }
}

void ClearExclusions(SharedState& state) noexcept {
    Store(state.excludedUsed, 0u);
    Store(state.excludedNext, 0u);
    for (std::uint64_t& slot : state.excludedProcesses) {
        Store(slot, std::uint64_t{0});
    }
}

void Report(SharedState& state, HookPlatform& platform, std::uint32_t message, std::uint64_t wParam,
            std::int64_t lParam) noexcept {
    platform.Post(WidenHandle(Load(state.receiver)), message, wParam, lParam);
}

// The wParam of 0 marks activity without a window; OnSetCursor sends HM_ACTIVITY with the window
// there and a packed point in lParam.
void ReportOtherActivity(SharedState& state, HookPlatform& platform) noexcept {
    Report(state, platform, HM_ACTIVITY, 0, kActivityOther);
}

std::int64_t LastPoint(SharedState& state) noexcept {
    return PackPoint({Load(state.lastX), Load(state.lastY)});
}

// The point becomes the origin for IsBeyondThreshold, and point and window together are what
// OnWindowCreated reports again.
void RememberPoint(SharedState& state, std::uint64_t window, ScreenPoint point) noexcept {
    Store(state.lastX, point.x);
    Store(state.lastY, point.y);
    Store(state.lastWindow, NarrowHandle(window));
}

void OnDoubleClick(SharedState& state, const QueuedMessage& message,
                   HookPlatform& platform) noexcept {
    RememberPoint(state, message.window, message.point);
    // Opera opens its context menu on a double click; the menu that follows within
    // the guard time is taken down again.
    if (ClassNameIs(platform, message.window, kOperaClass, kOperaClassBuffer) &&
        !platform.HasChildWindow(message.window)) {
        Store(state.menuGuardTick, platform.TickCount());
    }
    Report(state, platform, HM_DOUBLECLICK, message.window, PackPoint(message.point));
}

// With navigation off, the input counts as plain activity and still reaches the application. With
// it on, the receiver gets the details and the application does not see the input.
Verdict OnNavigationInput(SharedState& state, HookPlatform& platform, std::uint32_t report,
                          std::uint64_t wParam, std::int64_t lParam) noexcept {
    if (Load(state.navigation) == 0) {
        ReportOtherActivity(state, platform);
        return Verdict::PassOn;
    }
    Report(state, platform, report, wParam, lParam);
    return Verdict::Swallow;
}

// A held key repeats its key-down message; the flag lets only the first one report. The flag lives
// in the shared state, so a press seen in one thread and a release seen in another still pair up.
void OnModifierDown(SharedState& state, std::uint32_t& held, HookPlatform& platform) noexcept {
    if (Load(held) == 0) {
        Store(held, 1u);
        Report(state, platform, HM_ACTIVITY, 0, kActivityCtrlOrShift);
    }
}

// A release whose press was not recorded reports nothing.
void OnModifierUp(SharedState& state, std::uint32_t& held, HookPlatform& platform) noexcept {
    if (Load(held) == 1) {
        Store(held, 0u);
        Report(state, platform, HM_ACTIVITY, 0, kActivityCtrlOrShift);
    }
}

// Ctrl+Insert and Shift+Insert copy and paste: only the key alone is the study key.
bool IsStudyKey(SharedState& state, std::uint64_t key) noexcept {
    const std::uint32_t studyKey = Load(state.studyKey);
    return studyKey != 0 && key == studyKey && Load(state.ctrlDown) == 0 &&
           Load(state.shiftDown) == 0;
}

Verdict OnKeyDown(SharedState& state, const QueuedMessage& message,
                  HookPlatform& platform) noexcept {
    switch (message.wParam) {
        case key::kControl:
            OnModifierDown(state, state.ctrlDown, platform);
            return Verdict::PassOn;
        case key::kShift:
            OnModifierDown(state, state.shiftDown, platform);
            return Verdict::PassOn;
        case key::kUp:
        case key::kDown:
            return OnNavigationInput(state, platform, HM_ARROW, message.wParam, 0);
        default:
            if (IsStudyKey(state, message.wParam)) {
                Report(state, platform, HM_STUDY, message.wParam, 0);
                return Verdict::Swallow;
            }
            if (Load(state.quietKeys) == 0) {
                ReportOtherActivity(state, platform);
            }
            return Verdict::PassOn;
    }
}

void OnKeyUp(SharedState& state, const QueuedMessage& message, HookPlatform& platform) noexcept {
    if (message.wParam == key::kControl) {
        OnModifierUp(state, state.ctrlDown, platform);
    } else if (message.wParam == key::kShift) {
        OnModifierUp(state, state.shiftDown, platform);
    }
}

// The low word of lParam is the hit-test code and the next word the mouse message that caused it:
// 0x02000001 is a move in the client area, while 0x02010001 is a button press and is refused.
bool IsMoveInClientArea(std::int64_t lParam) noexcept {
    return (lParam & 0xFFFF) == kHitClient && ((lParam >> 16) & 0xFFFF) == msg::kMouseMove;
}

// Widened to 64 bits so that the difference of two extreme coordinates cannot overflow. Each axis
// counts by itself: from (100, 100), the point (104, 96) is still within the threshold and (105,
// 100) is beyond it.
bool IsBeyondThreshold(SharedState& state, ScreenPoint point) noexcept {
    const std::int64_t dx = std::int64_t{Load(state.lastX)} - point.x;
    const std::int64_t dy = std::int64_t{Load(state.lastY)} - point.y;
    return std::llabs(dx) > kMoveThreshold || std::llabs(dy) > kMoveThreshold;
}

void OnSetCursor(SharedState& state, const SentMessage& message, HookPlatform& platform) noexcept {
    if (!IsMoveInClientArea(message.lParam)) {
        return;
    }
    ScreenPoint point;
    if (!platform.ReadCursor(point) || !IsBeyondThreshold(state, point)) {
        return;
    }
    // Stored only once the threshold is passed, so slow movement adds up: two steps of 3 pixels to
    // the right stay silent at 3 and report at 6.
    RememberPoint(state, message.window, point);
    Report(state, platform, HM_ACTIVITY, message.window, PackPoint(point));
}

void OnWindowCreated(SharedState& state, const SentMessage& message,
                     HookPlatform& platform) noexcept {
    const std::uint32_t guardTick = Load(state.menuGuardTick);
    if (guardTick == 0) {
        return;
    }
    // Unsigned subtraction stays right when the tick counter wraps: armed at 0xFFFFFFF0 and read
    // at 0x10, the difference is 32 ms. At 199 ms the guard still holds; at 200 it is cleared, and
    // later windows take the early return above.
    if (platform.TickCount() - guardTick >= kMenuGuardMs) {
        Store(state.menuGuardTick, 0u);
        return;
    }
    // Other windows created within the guard time are left alone and do not end it. For a menu,
    // the double click is reported again with its remembered window and point.
    if (ClassNameIs(platform, message.window, kPopupMenuClass, kPopupMenuClassBuffer)) {
        platform.Destroy(message.window);
        Report(state, platform, HM_DOUBLECLICK, WidenHandle(Load(state.lastWindow)),
               LastPoint(state));
    }
}

}  // namespace

std::uint32_t StoreSharedValue(SharedState& state, std::uint32_t code, std::int64_t value,
                               HookPlatform& platform) noexcept {
    const auto low = static_cast<std::uint32_t>(value);
    switch (code) {
        case SD_MSGHOOK:
            Store(state.msgHook, low);
            if (Load(state.textRequestMsg) == 0) {
                Store(state.textRequestMsg, platform.RegisterTextRequest());
            }
            if (Load(state.editRequestMsg) == 0) {
                Store(state.editRequestMsg, platform.RegisterEditRequest());
            }
            return Load(state.textRequestMsg);
        case SD_WNDPROCHOOK:
            Store(state.wndProcHook, low);
            return 0;
        case SD_RECEIVER:
            Store(state.receiver, low);
            return 0;
        case SD_NAVIGATION:
            Store(state.navigation, low);
            return 0;
        case SD_STUDYKEY:
            Store(state.studyKey, low);
            return 0;
        case SD_QUIETKEYS:
            Store(state.quietKeys, low);
            return 0;
        case SD_EXCLUDEPROCESS:
            ExcludeProcess(state, static_cast<std::uint64_t>(value));
            return 0;
        case SD_CLEAREXCLUSIONS:
            ClearExclusions(state);
            return 0;
        default:
            return 0;
    }
}

Verdict OnQueuedMessage(SharedState& state, int code, std::uint32_t removal,
                        const QueuedMessage& message, HookPlatform& platform) noexcept {
    if (Load(state.receiver) == 0 || code != kHookAction || removal != kRemoved ||
        IsExcludedProcess(state, platform)) {
        return Verdict::PassOn;
    }
    switch (message.message) {
        case msg::kLeftButtonDoubleClick:
            OnDoubleClick(state, message, platform);
            return Verdict::PassOn;
        case msg::kMouseWheel:
            return OnNavigationInput(state, platform, HM_WHEEL, message.wParam, message.lParam);
        case msg::kLeftButtonDown:
            Report(state, platform, HM_PRESS, 0, PackPoint(message.point));
            return Verdict::PassOn;
        case msg::kRightButtonDown:
            ReportOtherActivity(state, platform);
            return Verdict::PassOn;
        case msg::kKeyDown:
            return OnKeyDown(state, message, platform);
        case msg::kKeyUp:
            OnKeyUp(state, message, platform);
            return Verdict::PassOn;
        default: {
            const std::uint32_t textRequest = Load(state.textRequestMsg);
            if (textRequest != 0 && message.message == textRequest) {
                platform.AnswerTextRequest(message.window, message.point);
            }
            return Verdict::PassOn;
        }
    }
}

void OnSentMessage(SharedState& state, int code, const SentMessage& message,
                   HookPlatform& platform) noexcept {
    if (Load(state.receiver) == 0 || code != kHookAction || IsExcludedProcess(state, platform)) {
        return;
    }
    switch (message.message) {
        case msg::kSetCursor:
            OnSetCursor(state, message, platform);
            break;
        case msg::kCreate:
        case msg::kMenuWindowCreated:
            OnWindowCreated(state, message, platform);
            break;
        default: {
            const std::uint32_t editRequest = Load(state.editRequestMsg);
            if (editRequest != 0 && message.message == editRequest) {
                platform.AnswerEditRequest(message.window,
                                           static_cast<std::uint32_t>(message.wParam),
                                           UnpackPoint(message.lParam));
            }
            break;
        }
    }
}

}  // namespace vokabix::hook
