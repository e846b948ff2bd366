// Cost per message of the hook procedures' decisions on their common path: every
// message of every user-interface thread of the system goes through them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "hooklib/hook_logic.h"

namespace {

using namespace vokabix::hook;

// Measures OnQueuedMessage and OnSentMessage on in-memory state, with a platform whose answers are
// fixed, so no system call adds to the figures. Each benchmark that calls them builds its own
// platform and its own state from Reporting, then passes one prepared message again and again. The
// cursor stays 2 to the right of and 3 below the last position in that state, and posts counts
// what was reported.
class StillCursor final : public HookPlatform {
public:
    void Post(std::uint64_t, std::uint32_t, std::uint64_t, std::int64_t) noexcept override {
        ++posts;
    }
    bool ReadCursor(ScreenPoint& point) noexcept override {
        point = {102, 203};
        return true;
    }
    std::size_t ClassName(std::uint64_t, char* buffer, std::size_t) noexcept override {
        buffer[0] = '\0';
        return 0;
    }
    bool HasChildWindow(std::uint64_t) noexcept override { return false; }
    // Time stands still: two readings differ by 0.
    std::uint32_t TickCount() noexcept override { return 0; }
    void Destroy(std::uint64_t) noexcept override {}
    std::uint32_t RegisterTextRequest() noexcept override { return 0xC100; }
    void AnswerTextRequest(std::uint64_t, ScreenPoint) noexcept override {}
    std::uint32_t RegisterEditRequest() noexcept override { return 0xC101; }
    void AnswerEditRequest(std::uint64_t, std::uint32_t, ScreenPoint) noexcept override {}
    // Id 0x0B0C is 2828, so it matches none of the stamps BM_AlphaIgnoredMessageWithFullExclusions
    // stores as long as there are fewer slots than that.
    std::uint64_t OwnProcessStamp() noexcept override { return ProcessStamp(0x0B0C, 1); }

    int posts = 0;
};

SharedState Reporting() {
    SharedState state;
    state.receiver = 0x1234;
    // This and the next value equal what StillCursor returns when the two requests are registered.
    state.textRequestMsg = 0xC100;
    state.editRequestMsg = 0xC101;
    state.lastX = 100;
    state.lastY = 200;
    return state;
}

// Baseline: the same loop with nothing decided.
void BM_Baseline(benchmark::State& run) {
    QueuedMessage message{0x700, 0x000F, 0, 0, {}};
    for (auto _ : run) {
        // Makes the compiler assume the message is read and may have changed, so work on it cannot
        // be moved out of the loop.
        benchmark::DoNotOptimize(message);
    }
}

void BM_AlphaIgnoredMessage(benchmark::State& run) {
    StillCursor platform;
    SharedState state = Reporting();
    QueuedMessage message{0x700, 0x000F, 0, 0, {}};  // WM_PAINT
    for (auto _ : run) {
        benchmark::DoNotOptimize(message);
        benchmark::DoNotOptimize(OnQueuedMessage(state, kHookAction, kRemoved, message, platform));
    }
}

void BM_BetaIgnoredMessage(benchmark::State& run) {
    StillCursor platform;
    SharedState state = Reporting();
    SentMessage message{0x700, 0x0084, 0, 0};  // WM_NCHITTEST
    for (auto _ : run) {
        benchmark::DoNotOptimize(message);
        OnSentMessage(state, kHookAction, message, platform);
    }
}

void BM_BetaMoveBelowThreshold(benchmark::State& run) {
    StillCursor platform;
    SharedState state = Reporting();
    // WM_SETCURSOR carries the mouse message in the high word and the hit-test code in the low
    // word: 0x0200 and 1 give 0x02000001.
    SentMessage message{0x700, msg::kSetCursor, 0x700,
                        (std::int64_t{msg::kMouseMove} << 16) | kHitClient};
    for (auto _ : run) {
        benchmark::DoNotOptimize(message);
        OnSentMessage(state, kHookAction, message, platform);
    }
    // A posted report would mean that another, longer path was timed. The check follows the loop,
    // so it costs the figure nothing.
    if (platform.posts != 0) {
        run.SkipWithError("a move below the threshold was reported");
    }
}

// Every exclusion slot taken by another process: the longest check a message pays.
void BM_AlphaIgnoredMessageWithFullExclusions(benchmark::State& run) {
    StillCursor platform;
    SharedState state = Reporting();
    for (std::uint32_t id = 1; id <= kExcludedProcessSlots; ++id) {
        StoreSharedValue(state, SD_EXCLUDEPROCESS, static_cast<std::int64_t>(ProcessStamp(id, 1)),
                         platform);
    }
    // The same message as in BM_AlphaIgnoredMessage, so the difference between the two figures
    // comes from the filled slots.
    QueuedMessage message{0x700, 0x000F, 0, 0, {}};
    for (auto _ : run) {
        benchmark::DoNotOptimize(message);
        benchmark::DoNotOptimize(OnQueuedMessage(state, kHookAction, kRemoved, message, platform));
    }
}

BENCHMARK(BM_Baseline);
BENCHMARK(BM_AlphaIgnoredMessage);
BENCHMARK(BM_AlphaIgnoredMessageWithFullExclusions);
BENCHMARK(BM_BetaIgnoredMessage);
BENCHMARK(BM_BetaMoveBelowThreshold);

}  // namespace

BENCHMARK_MAIN();
