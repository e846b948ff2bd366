#pragma once

#include <cstddef>
#include <cstdint>

#include "hooklib/hook_protocol.h"
#include "hooklib/shared_state.h"

// What Alpha (the message-queue hook) and Beta (the window-procedure hook) do with one
// message. Runs inside every user-interface thread of the system: never allocates,
// never throws, and anything it does not expect is only passed on.
namespace vokabix::hook {

// The few system message numbers the hooks look at.
namespace msg {
inline constexpr std::uint32_t kNull = 0x0000;
inline constexpr std::uint32_t kCreate = 0x0001;
inline constexpr std::uint32_t kSetCursor = 0x0020;
inline constexpr std::uint32_t kKeyDown = 0x0100;
inline constexpr std::uint32_t kKeyUp = 0x0101;
inline constexpr std::uint32_t kMouseMove = 0x0200;
inline constexpr std::uint32_t kLeftButtonDown = 0x0201;
inline constexpr std::uint32_t kLeftButtonDoubleClick = 0x0203;
inline constexpr std::uint32_t kRightButtonDown = 0x0204;
inline constexpr std::uint32_t kMouseWheel = 0x020A;
// Sent around the creation of a popup menu window.
inline constexpr std::uint32_t kMenuWindowCreated = 0x01E2;
}  // namespace msg

namespace key {
inline constexpr std::uint64_t kShift = 0x10;
inline constexpr std::uint64_t kControl = 0x11;
inline constexpr std::uint64_t kUp = 0x26;
inline constexpr std::uint64_t kDown = 0x28;
}  // namespace key

inline constexpr int kHookAction = 0;          // HC_ACTION
inline constexpr std::uint32_t kRemoved = 1;   // PM_REMOVE
inline constexpr std::int64_t kHitClient = 1;  // HTCLIENT
inline constexpr std::int32_t kMoveThreshold = 4;
inline constexpr std::uint32_t kMenuGuardMs = 200;

// A message taken from a thread's queue (the MSG record).
struct QueuedMessage {
    std::uint64_t window = 0;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    ScreenPoint point;
};

// A message about to reach a window procedure (the CWPSTRUCT record).
struct SentMessage {
    std::uint64_t window = 0;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
};

// The system as the hook procedures see it.
class HookPlatform {
public:
    virtual void Post(std::uint64_t window, std::uint32_t message, std::uint64_t wParam,
                      std::int64_t lParam) noexcept = 0;
    virtual bool ReadCursor(ScreenPoint& point) noexcept = 0;
    // Copies at most capacity - 1 characters and a terminator; returns the count copied.
    virtual std::size_t ClassName(std::uint64_t window, char* buffer,
                                  std::size_t capacity) noexcept = 0;
    virtual bool HasChildWindow(std::uint64_t window) noexcept = 0;
    virtual std::uint32_t TickCount() noexcept = 0;
    virtual void Destroy(std::uint64_t window) noexcept = 0;
    virtual std::uint32_t RegisterTextRequest() noexcept = 0;
    virtual void AnswerTextRequest(std::uint64_t window, ScreenPoint point) noexcept = 0;
    virtual std::uint32_t RegisterEditRequest() noexcept = 0;
    // Sends the EditTextRecord of the edit control's line under the client point.
    virtual void AnswerEditRequest(std::uint64_t window, std::uint32_t serial,
                                   ScreenPoint client) noexcept = 0;
    // The ProcessStamp of the process the hook runs in.
    virtual std::uint64_t OwnProcessStamp() noexcept = 0;

protected:
    ~HookPlatform() = default;
};

enum class Verdict {
    PassOn,
    Swallow,  // the caller turns the message into WM_NULL, then passes it on
};

// SetData: returns textRequestMsg for SD_MSGHOOK (and registers the edit request too),
// 0 otherwise.
std::uint32_t StoreSharedValue(SharedState& state, std::uint32_t code, std::int64_t value,
                               HookPlatform& platform) noexcept;

// Alpha.
Verdict OnQueuedMessage(SharedState& state, int code, std::uint32_t removal,
                        const QueuedMessage& message, HookPlatform& platform) noexcept;

// Beta.
void OnSentMessage(SharedState& state, int code, const SentMessage& message,
                   HookPlatform& platform) noexcept;

}  // namespace vokabix::hook
