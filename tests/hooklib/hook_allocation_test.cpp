// The hook procedures run inside every user-interface thread of the system: their
// decisions must neither allocate nor throw.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

#include "fake_hook_platform.h"
#include "hooklib/edit_text_answer.h"
#include "hooklib/hook_logic.h"

namespace {
// Limits the count to the calls under test; the test framework and the setup may allocate outside
// it.
std::atomic<bool> gCounting{false};
std::atomic<int> gAllocations{0};
}  // namespace

// Replaces the program's global operator new, so allocations made inside standard containers are
// counted too; the default array form comes here as well.
void* operator new(std::size_t size) {
    if (gCounting.load()) {
        ++gAllocations;
    }
    // malloc(0) may return null, which would look like a failure, so one byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Memory from malloc must go back through free, so both forms of delete are replaced along with
// new.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace vokabix::hook {
namespace {

// Checked by the compiler without running anything: declval only supplies the types, and a
// declaration that loses its noexcept stops the build.
static_assert(noexcept(OnQueuedMessage(std::declval<SharedState&>(), 0, 0,
                                       std::declval<const QueuedMessage&>(),
                                       std::declval<HookPlatform&>())));
static_assert(noexcept(OnSentMessage(std::declval<SharedState&>(), 0,
                                     std::declval<const SentMessage&>(),
                                     std::declval<HookPlatform&>())));
static_assert(noexcept(StoreSharedValue(std::declval<SharedState&>(), 0, 0,
                                        std::declval<HookPlatform&>())));

static_assert(noexcept(ComposeEditTextAnswer(std::declval<EditInThread&>(), ScreenPoint{}, 0,
                                             std::declval<EditTextRecord&>())));

// Two lines of 8 x 16 pixel characters.
class TwoLines final : public EditInThread {
public:
    static constexpr char16_t kLines[2][12] = {u"first line", u"second line"};

    bool IsPassword() noexcept override { return false; }
    std::uint32_t CharFromPos(ScreenPoint client) noexcept override {
        const std::int32_t line = client.y / 16 > 0 ? 1 : 0;
        return static_cast<std::uint32_t>(LineIndex(line) + client.x / 8) | (line << 16);
    }
    std::int32_t LineIndex(std::int32_t line) noexcept override {
        return line == 0 ? 0 : line == 1 ? 12 : -1;
    }
    std::int32_t LineLength(std::int32_t index) noexcept override { return index < 12 ? 10 : 11; }
    std::optional<ScreenPoint> PosFromChar(std::int32_t index) noexcept override {
        return index < 12 ? ScreenPoint{index * 8, 0} : ScreenPoint{(index - 12) * 8, 16};
    }
    ScreenPoint ClientSize() noexcept override { return {200, 40}; }
    std::int32_t CopyLine(std::int32_t line, std::span<char16_t> buffer) noexcept override {
        const std::int32_t length = line == 0 ? 10 : 11;
        std::copy_n(kLines[line], length, buffer.begin());
        return length;
    }
};

// The edit control's answer is composed in the control's own thread, in the record the
// caller holds.
TEST(EditTextAnswer, NeverAllocates) {
    TwoLines edit;
    EditTextRecord record;
    std::size_t sizes[3] = {};

    gCounting = true;
    sizes[0] = ComposeEditTextAnswer(edit, {20, 20}, 7, record);
    // Saved now, because the next calls write to the same record.
    const EditTextStatus firstStatus = record.status;
    sizes[1] = ComposeEditTextAnswer(edit, {20, 3}, 8, record);
    // A point at the left edge of the first line is expected to give the header alone.
    sizes[2] = ComposeEditTextAnswer(edit, {0, 3}, 9, record);
    gCounting = false;

    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_EQ(firstStatus, EditTextStatus::kAnswered);
    EXPECT_EQ(sizes[0], kEditTextHeaderBytes + 2 * 11);
    EXPECT_EQ(sizes[1], kEditTextHeaderBytes + 2 * 10);
    EXPECT_EQ(sizes[2], kEditTextHeaderBytes);
    EXPECT_EQ(record.status, EditTextStatus::kNoText);
}

TEST(HookDecisions, NeverAllocate) {
    FakeHookPlatform platform;
    // The fake's own records must not count.
    platform.posted.reserve(64);
    platform.classBufferSizes.reserve(16);
    platform.destroyed.reserve(4);
    // The fake copies this name while counting is on; six characters fit inside the std::string
    // itself in the usual libraries, without heap memory.
    platform.classNames[0x700] = "#32768";
    platform.cursor = ScreenPoint{50, 50};
    platform.editRequests.reserve(4);
    // The guard was armed 10 ticks before the fake's clock of 1000, so the menu window created
    // below falls within it and is destroyed.
    SharedState state{.receiver = 0x500,
                      .navigation = 1,
                      .textRequestMsg = 0xC123,
                      .menuGuardTick = 990,
                      .editRequestMsg = 0xC124};
    const std::uint32_t queued[] = {0x000F, 0x0100, 0x0101, 0x0201, 0x0203, 0x0204, 0x020A};
    const std::uint64_t keys[] = {0x10, 0x11, 0x26, 0x28, 'A'};
    const std::int64_t clientMove = (std::int64_t{0x0200} << 16) | 1;

    gCounting = true;
    for (const std::uint32_t message : queued) {
        for (const std::uint64_t key : keys) {
            OnQueuedMessage(state, kHookAction, kRemoved, {0x700, message, key, 0, {1, 2}},
                            platform);
        }
    }
    // The first call finds the cursor at {50, 50}, far from the double click's {1, 2}, and reports
    // a move; the second finds that point already reported.
    OnSentMessage(state, kHookAction, {0x700, 0x0020, 0, clientMove}, platform);
    OnSentMessage(state, kHookAction, {0x700, 0x0020, 0, clientMove}, platform);
    OnSentMessage(state, kHookAction, {0x700, 0x0001, 0, 0}, platform);
    OnSentMessage(state, kHookAction, {0x700, 0x0084, 0, 0}, platform);
    OnSentMessage(state, kHookAction, {0x700, 0xC124, 5, PackPoint({3, 4})}, platform);
    // The exclusions: every slot compared, then the process found among them.
    for (std::uint32_t id = 1; id <= kExcludedProcessSlots; ++id) {
        StoreSharedValue(state, SD_EXCLUDEPROCESS, static_cast<std::int64_t>(ProcessStamp(id, 1)),
                         platform);
    }
    OnQueuedMessage(state, kHookAction, kRemoved, {0x700, 0x0201, 0, 0, {1, 2}}, platform);
    OnSentMessage(state, kHookAction, {0x700, 0x0020, 0, clientMove}, platform);
    // Now the process is the one stored last, in the last slot, and the two calls that follow must
    // post nothing.
    platform.ownStamp = ProcessStamp(kExcludedProcessSlots, 1);
    const std::size_t postedBeforeExcluded = platform.posted.size();
    OnQueuedMessage(state, kHookAction, kRemoved, {0x700, 0x0201, 0, 0, {1, 2}}, platform);
    OnSentMessage(state, kHookAction, {0x700, 0x0020, 0, clientMove}, platform);
    StoreSharedValue(state, SD_CLEAREXCLUSIONS, 0, platform);
    gCounting = false;

    EXPECT_EQ(platform.posted.size(), postedBeforeExcluded);

    EXPECT_EQ(gAllocations.load(), 0);
    // Shows that the decisions really ran and posted; doing nothing would not allocate either.
    EXPECT_GT(platform.posted.size(), 10u);
    EXPECT_EQ(platform.destroyed.size(), 1u);
    EXPECT_EQ(platform.editRequests.size(), 1u);
}

}  // namespace
}  // namespace vokabix::hook
