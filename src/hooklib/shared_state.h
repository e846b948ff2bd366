#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

namespace vokabix::hook {

inline constexpr std::uint32_t kExcludedProcessSlots = 16;

// The values every process that maps the hook library shares, in their wire order.
// Hook procedures of many threads and processes touch them at once without a lock:
// each field is read and written whole through Load/Store, and the last writer wins.
struct SharedState {
    std::uint32_t msgHook = 0;
    std::uint32_t receiver = 0;
    std::uint32_t lastWindow = 0;
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
    std::uint32_t ctrlDown = 0;
    std::uint32_t shiftDown = 0;
    std::uint32_t navigation = 0;
    std::uint32_t quietKeys = 0;
    std::uint32_t textRequestMsg = 0;
    std::uint32_t wndProcHook = 0;
    std::uint32_t menuGuardTick = 0;
    std::uint32_t studyKey = 0;
    // Processes the receiver found among the programs without tips, as ProcessStamps,
    // written in turn over the oldest; the first excludedUsed slots hold one.
    std::uint32_t excludedNext = 0;
    std::uint32_t excludedUsed = 0;
    std::uint32_t editRequestMsg = 0;
    std::uint64_t excludedProcesses[kExcludedProcessSlots] = {};

    friend bool operator==(const SharedState&, const SharedState&) = default;
};

static_assert(sizeof(SharedState) ==
                      16 * sizeof(std::uint32_t) + kExcludedProcessSlots * sizeof(std::uint64_t) &&
                  std::is_standard_layout_v<SharedState>,
              "the shared section holds sixteen 32-bit values, then the 64-bit slots, in order");

template <typename T>
T Load(T& field) noexcept {
    return std::atomic_ref<T>(field).load(std::memory_order_relaxed);
}

template <typename T>
void Store(T& field, T value) noexcept {
    std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

}  // namespace vokabix::hook
