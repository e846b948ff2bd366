/*
 * Runs the hook decisions against FakeHookPlatform, without windows or a hooked process. Queued
 * messages go through OnQueuedMessage (Alpha), sent ones through OnSentMessage (Beta), and the
 * receiver's settings through StoreSharedValue. SharedState is both input and output: a table case
 * gives the state before, one message and the state expected after, so an unwanted change of state
 * fails just as an unwanted post does. The exclusion tests at the end join the three, storing
 * process stamps and then sending input.
 */
#include "hooklib/hook_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_hook_platform.h"

namespace vokabix::hook {
namespace {

// The test framework accepts only letters, digits and underscores here, and no name twice within a
// suite, so the case names are written as single words.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

constexpr std::uint32_t kReceiver = 0x5A0;
constexpr std::uint64_t kWindow = 0x7B0;
constexpr std::uint32_t kTextRequest = 0xC123;
constexpr std::uint32_t kEditRequest = 0xC124;
constexpr std::uint32_t kInsert = 0x2D;
// The rotation is the signed high word: 0xFF88 is 65416, and 65416 - 65536 = -120. The 64-bit
// value itself stays positive, and the report must carry it unchanged.
constexpr std::int64_t kWheelDown = static_cast<std::int64_t>(0xFF880000);  // rotation -120

// The state of a capture that is switched on. It works on a copy and overwrites the receiver and
// the text request number, so a case names only the fields it is about, and On({}) leaves the
// others at their defaults.
SharedState On(SharedState state) {
    state.receiver = kReceiver;
    state.textRequestMsg = kTextRequest;
    return state;
}

// The state keeps the receiver as a 32-bit handle, while posts go to the widened one, so the
// expected window is widened here too.
Posted Report(std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
    return {WidenHandle(kReceiver), message, wParam, lParam};
}

QueuedMessage Queued(std::uint32_t message, std::uint64_t wParam = 0, std::int64_t lParam = 0,
                     ScreenPoint point = {}) {
    return {kWindow, message, wParam, lParam, point};
}

// An aggregate filled by position, so the order of the fields is part of every case. The hook code
// and the removal flag come last with defaults, and only the cases about them spell them out.
struct AlphaCase {
    std::string name;
    SharedState before;
    QueuedMessage message;
    Verdict verdict;
    std::vector<Posted> posts;
    SharedState after;
    int code = kHookAction;
    std::uint32_t removal = kRemoved;

    // Without this a failing case would be printed as raw bytes instead of its name.
    friend void PrintTo(const AlphaCase& tested, std::ostream* out) { *out << tested.name; }
};

class AlphaTable : public testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaTable, ReportsSwallowsOrPassesOn) {
    const AlphaCase& c = GetParam();
    FakeHookPlatform platform;
    // A copy, since the call changes the state in place and the parameter is const.
    SharedState state = c.before;

    EXPECT_EQ(OnQueuedMessage(state, c.code, c.removal, c.message, platform), c.verdict);
    EXPECT_EQ(platform.posted, c.posts);
    EXPECT_EQ(state, c.after);
    // No message in the table is the text request, so an answer to one would be a false match.
    EXPECT_TRUE(platform.textRequests.empty());
}

// Both coordinates are negative, as on a monitor left of and above the primary one, so losing a
// sign in packing or storing the point fails a case.
const ScreenPoint kLeftMonitor{-300, -20};

// The state decides what an input means. Up, Down and the wheel are swallowed with navigation on
// and are plain activity otherwise; the study key is swallowed when set, but not with Ctrl held.
// Ctrl and Shift are reported with lParam 1 when ctrlDown or shiftDown changes, so the repeats of
// a held key post nothing. quietKeys silences ordinary keys but not the arrows. A double click
// stores its window and point, a single press does not. With removal 0 the message stays in the
// queue and comes again, so acting on it would report it twice.
INSTANTIATE_TEST_SUITE_P(
    Messages, AlphaTable,
    testing::Values(
        AlphaCase{
            "NothingWhileNoReceiver", {}, Queued(msg::kKeyDown, 'A'), Verdict::PassOn, {}, {}},
        AlphaCase{"NothingForOtherHookCodes",
                  On({}),
                  Queued(msg::kKeyDown, 'A'),
                  Verdict::PassOn,
                  {},
                  On({}),
                  -1},
        AlphaCase{"NothingForMessagesOnlyLookedAt",
                  On({.navigation = 1}),
                  Queued(msg::kKeyDown, key::kUp),
                  Verdict::PassOn,
                  {},
                  On({.navigation = 1}),
                  kHookAction,
                  0},
        AlphaCase{
            "NothingForUnwatchedMessages", On({}), Queued(0x000F), Verdict::PassOn, {}, On({})},
        AlphaCase{"NothingForSystemKeys", On({}), Queued(0x0104, 'A'), Verdict::PassOn, {}, On({})},
        AlphaCase{"NothingForTheMiddleButton", On({}), Queued(0x0207), Verdict::PassOn, {}, On({})},
        AlphaCase{"DoubleClickReportsWindowAndPoint",
                  On({}),
                  Queued(msg::kLeftButtonDoubleClick, 1, 0, {120, 45}),
                  Verdict::PassOn,
                  {Report(HM_DOUBLECLICK, kWindow, PackPoint({120, 45}))},
                  On({.lastWindow = NarrowHandle(kWindow), .lastX = 120, .lastY = 45})},
        AlphaCase{"DoubleClickLeftOfThePrimaryMonitor",
                  On({}),
                  Queued(msg::kLeftButtonDoubleClick, 1, 0, kLeftMonitor),
                  Verdict::PassOn,
                  {Report(HM_DOUBLECLICK, kWindow, PackPoint(kLeftMonitor))},
                  On({.lastWindow = NarrowHandle(kWindow), .lastX = -300, .lastY = -20})},
        AlphaCase{"WheelOutsideNavigationIsActivity",
                  On({}),
                  Queued(msg::kMouseWheel, kWheelDown, 0x00400040),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 0)},
                  On({})},
        AlphaCase{"WheelInNavigationIsSwallowedAndReported",
                  On({.navigation = 1}),
                  Queued(msg::kMouseWheel, kWheelDown, 0x00400040),
                  Verdict::Swallow,
                  {Report(HM_WHEEL, kWheelDown, 0x00400040)},
                  On({.navigation = 1})},
        AlphaCase{"LeftButtonReportsItsPoint",
                  On({}),
                  Queued(msg::kLeftButtonDown, 1, 0, kLeftMonitor),
                  Verdict::PassOn,
                  {Report(HM_PRESS, 0, PackPoint(kLeftMonitor))},
                  On({})},
        AlphaCase{"RightButtonIsActivity",
                  On({}),
                  Queued(msg::kRightButtonDown),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 0)},
                  On({})},
        AlphaCase{"CtrlPressIsReportedOnce",
                  On({}),
                  Queued(msg::kKeyDown, key::kControl),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 1)},
                  On({.ctrlDown = 1})},
        AlphaCase{"CtrlRepeatIsNotReported",
                  On({.ctrlDown = 1}),
                  Queued(msg::kKeyDown, key::kControl),
                  Verdict::PassOn,
                  {},
                  On({.ctrlDown = 1})},
        AlphaCase{"CtrlReleaseIsReported",
                  On({.ctrlDown = 1}),
                  Queued(msg::kKeyUp, key::kControl),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 1)},
                  On({})},
        AlphaCase{"CtrlReleaseWithoutPressIsNotReported",
                  On({}),
                  Queued(msg::kKeyUp, key::kControl),
                  Verdict::PassOn,
                  {},
                  On({})},
        AlphaCase{"ShiftPressIsReportedOnce",
                  On({.ctrlDown = 1}),
                  Queued(msg::kKeyDown, key::kShift),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 1)},
                  On({.ctrlDown = 1, .shiftDown = 1})},
        AlphaCase{"ShiftRepeatIsNotReported",
                  On({.shiftDown = 1}),
                  Queued(msg::kKeyDown, key::kShift),
                  Verdict::PassOn,
                  {},
                  On({.shiftDown = 1})},
        AlphaCase{"ShiftReleaseIsReported",
                  On({.ctrlDown = 1, .shiftDown = 1}),
                  Queued(msg::kKeyUp, key::kShift),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 1)},
                  On({.ctrlDown = 1})},
        AlphaCase{"UpInNavigationIsSwallowedAndReported",
                  On({.navigation = 1}),
                  Queued(msg::kKeyDown, key::kUp),
                  Verdict::Swallow,
                  {Report(HM_ARROW, key::kUp, 0)},
                  On({.navigation = 1})},
        AlphaCase{"DownInNavigationIsSwallowedAndReported",
                  On({.navigation = 1}),
                  Queued(msg::kKeyDown, key::kDown),
                  Verdict::Swallow,
                  {Report(HM_ARROW, key::kDown, 0)},
                  On({.navigation = 1})},
        AlphaCase{"StudyKeyIsSwallowedAndReportedWithoutNavigation",
                  On({.studyKey = kInsert}),
                  Queued(msg::kKeyDown, kInsert),
                  Verdict::Swallow,
                  {Report(HM_STUDY, kInsert, 0)},
                  On({.studyKey = kInsert})},
        AlphaCase{"StudyKeyWithCtrlOrShiftCopiesOrPastes",
                  On({.ctrlDown = 1, .studyKey = kInsert}),
                  Queued(msg::kKeyDown, kInsert),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 0)},
                  On({.ctrlDown = 1, .studyKey = kInsert})},
        AlphaCase{"StudyKeyWhileNoTipAsksIsAnOrdinaryKey",
                  On({}),
                  Queued(msg::kKeyDown, kInsert),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 0)},
                  On({})},
        AlphaCase{"DownOutsideNavigationIsAnOrdinaryKey",
                  On({}),
                  Queued(msg::kKeyDown, key::kDown),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 0)},
                  On({})},
        AlphaCase{"ArrowsAreActivityEvenWithQuietKeys",
                  On({.quietKeys = 1}),
                  Queued(msg::kKeyDown, key::kUp),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 0)},
                  On({.quietKeys = 1})},
        AlphaCase{"OtherKeyInNavigationReachesTheApplication",
                  On({.navigation = 1}),
                  Queued(msg::kKeyDown, 'A'),
                  Verdict::PassOn,
                  {Report(HM_ACTIVITY, 0, 0)},
                  On({.navigation = 1})},
        AlphaCase{"OtherKeyWithQuietKeysIsNotReported",
                  On({.quietKeys = 1}),
                  Queued(msg::kKeyDown, 'C'),
                  Verdict::PassOn,
                  {},
                  On({.quietKeys = 1})},
        AlphaCase{"OtherKeyReleaseIsNotReported",
                  On({}),
                  Queued(msg::kKeyUp, 'A'),
                  Verdict::PassOn,
                  {},
                  On({})}),
    CaseName<AlphaCase>);

// The answer uses the point carried by the message, not the fake's cursor, which stays at {0, 0}.
// The request is passed on and posts nothing to the receiver.
TEST(Alpha, AnswersTheTextRequestAtTheMessagePoint) {
    FakeHookPlatform platform;
    SharedState state = On({});

    const Verdict verdict = OnQueuedMessage(state, kHookAction, kRemoved,
                                            Queued(kTextRequest, 0, 0, {-40, 300}), platform);

    EXPECT_EQ(verdict, Verdict::PassOn);
    EXPECT_EQ(platform.textRequests, (std::vector<TextRequest>{{kWindow, {-40, 300}}}));
    EXPECT_TRUE(platform.posted.empty());
}

TEST(Alpha, NullMessageIsNoTextRequestBeforeRegistration) {
    FakeHookPlatform platform;
    // Built without On, so the request number is not set yet. A null message must not be taken for
    // a request that has no number.
    SharedState state{.receiver = kReceiver};

    OnQueuedMessage(state, kHookAction, kRemoved, Queued(msg::kNull), platform);

    EXPECT_TRUE(platform.textRequests.empty());
}

// Arming takes the exact class name and a window without children. The guard stores the tick of
// the double click, which MenuGuard below measures from.
TEST(Alpha, DoubleClickInAChildlessOperaWindowArmsTheMenuGuard) {
    struct Case {
        std::string className;
        bool hasChild;
        // The expected menuGuardTick: 1000 is the fake's standing tick, 0 means not armed.
        std::uint32_t guard;
    };
    // The name with an X at the end shows that a matching beginning is not enough; the one with a
    // child differs from the first case in nothing else.
    for (const Case& c : {Case{"OperaWindowClass", false, 1000}, Case{"OperaWindowClass", true, 0},
                          Case{"OperaWindowClassX", false, 0}, Case{"Edit", false, 0}}) {
        FakeHookPlatform platform;
        platform.classNames[kWindow] = c.className;
        if (c.hasChild) {
            platform.windowsWithChildren.push_back(kWindow);
        }
        SharedState state = On({});

        OnQueuedMessage(state, kHookAction, kRemoved,
                        Queued(msg::kLeftButtonDoubleClick, 1, 0, {3, 4}), platform);

        EXPECT_EQ(state.menuGuardTick, c.guard) << c.className << " child " << c.hasChild;
        // The double click is reported in every case; the guard comes on top of the report and
        // does not replace it.
        EXPECT_EQ(platform.posted.size(), 1u);
    }
}

// The four messages share one state, so their order matters: the press sets ctrlDown, both C
// messages stay silent under quietKeys, and the release finds ctrlDown set and is reported. Were
// the press not stored, the release would be dropped as one without a press.
TEST(Alpha, SimulatedCtrlCWithQuietKeysReportsOnlyCtrl) {
    FakeHookPlatform platform;
    SharedState state = On({.quietKeys = 1});

    for (const QueuedMessage& m : {Queued(msg::kKeyDown, key::kControl), Queued(msg::kKeyDown, 'C'),
                                   Queued(msg::kKeyUp, 'C'), Queued(msg::kKeyUp, key::kControl)}) {
        EXPECT_EQ(OnQueuedMessage(state, kHookAction, kRemoved, m, platform), Verdict::PassOn);
    }

    EXPECT_EQ(platform.posted,
              (std::vector<Posted>{Report(HM_ACTIVITY, 0, 1), Report(HM_ACTIVITY, 0, 1)}));
}

// The lParam of a set-cursor message: the hit-test result in the low word, the mouse message that
// caused it in the high word. A case that changes either half is no longer a move over the client
// area.
constexpr std::int64_t kClientMove = (std::int64_t{msg::kMouseMove} << 16) | kHitClient;

SentMessage Sent(std::uint32_t message, std::int64_t lParam = 0) {
    return {kWindow, message, 0, lParam};
}

// Like AlphaCase but without a verdict, as nothing is taken back from OnSentMessage, and with the
// cursor, since a sent message carries no point of its own.
struct BetaCase {
    std::string name;
    SharedState before;
    SentMessage message;
    // nullopt stands for a cursor that cannot be read; then nothing may be posted and the stored
    // point has to stay.
    std::optional<ScreenPoint> cursor;
    std::vector<Posted> posts;
    SharedState after;
    int code = kHookAction;

    friend void PrintTo(const BetaCase& tested, std::ostream* out) { *out << tested.name; }
};

class BetaTable : public testing::TestWithParam<BetaCase> {};

TEST_P(BetaTable, ReportsMovementBeyondFourPixels) {
    const BetaCase& c = GetParam();
    FakeHookPlatform platform;
    platform.cursor = c.cursor;
    SharedState state = c.before;

    OnSentMessage(state, c.code, c.message, platform);

    EXPECT_EQ(platform.posted, c.posts);
    EXPECT_EQ(state, c.after);
}

// The state a reported move leaves behind: its window and point become the reference for the next
// one.
SharedState MovedTo(std::int32_t x, std::int32_t y) {
    return On({.lastWindow = NarrowHandle(kWindow), .lastX = x, .lastY = y});
}

// A move counts when either axis differs by more than 4 pixels from the stored point. From {0, 0},
// {4, 4} is none, while {5, 0} and {-2, -5} are. From {-1000, 300}, {-996, 304} is 4 away on both
// axes and is none, though it lies far from the origin. An unreported move leaves the stored point
// alone, so slow movement in small steps adds up until it is reported. The other cases each spoil
// one condition with the cursor at {50, 50}, where a move would otherwise be seen.
INSTANTIATE_TEST_SUITE_P(Messages, BetaTable,
                         testing::Values(BetaCase{"FourPixelsBothWaysIsNoMove",
                                                  On({}),
                                                  Sent(msg::kSetCursor, kClientMove),
                                                  ScreenPoint{4, 4},
                                                  {},
                                                  On({})},
                                         BetaCase{"FivePixelsRightIsAMove",
                                                  On({}),
                                                  Sent(msg::kSetCursor, kClientMove),
                                                  ScreenPoint{5, 0},
                                                  {Report(HM_ACTIVITY, kWindow, PackPoint({5, 0}))},
                                                  MovedTo(5, 0)},
                                         BetaCase{
                                             "FivePixelsUpIsAMove",
                                             On({}),
                                             Sent(msg::kSetCursor, kClientMove),
                                             ScreenPoint{-2, -5},
                                             {Report(HM_ACTIVITY, kWindow, PackPoint({-2, -5}))},
                                             MovedTo(-2, -5)},
                                         BetaCase{"ReferenceIsTheLastReportedPoint",
                                                  MovedTo(-1000, 300),
                                                  Sent(msg::kSetCursor, kClientMove),
                                                  ScreenPoint{-996, 304},
                                                  {},
                                                  MovedTo(-1000, 300)},
                                         BetaCase{"NotOverTheClientArea",
                                                  On({}),
                                                  Sent(msg::kSetCursor, (0x200 << 16) | 2),
                                                  ScreenPoint{50, 50},
                                                  {},
                                                  On({})},
                                         BetaCase{"NotForAButtonPress",
                                                  On({}),
                                                  Sent(msg::kSetCursor, (0x201 << 16) | 1),
                                                  ScreenPoint{50, 50},
                                                  {},
                                                  On({})},
                                         BetaCase{"NotWhenTheCursorCannotBeRead",
                                                  On({}),
                                                  Sent(msg::kSetCursor, kClientMove),
                                                  std::nullopt,
                                                  {},
                                                  On({})},
                                         BetaCase{"NotWhileNoReceiver",
                                                  {},
                                                  Sent(msg::kSetCursor, kClientMove),
                                                  ScreenPoint{50, 50},
                                                  {},
                                                  {}},
                                         BetaCase{"NotForOtherHookCodes",
                                                  On({}),
                                                  Sent(msg::kSetCursor, kClientMove),
                                                  ScreenPoint{50, 50},
                                                  {},
                                                  On({}),
                                                  -1},
                                         BetaCase{"NotForOtherMessages",
                                                  On({}),
                                                  Sent(0x0084, kClientMove),
                                                  ScreenPoint{50, 50},
                                                  {},
                                                  On({})}),
                         CaseName<BetaCase>);

// One window creation at a given tick, seen with a guard armed at 1000.
struct MenuGuardCase {
    std::string name;
    std::uint32_t message;
    std::string className;
    std::uint32_t now;
    bool destroyed;
    std::uint32_t guardAfter;

    friend void PrintTo(const MenuGuardCase& tested, std::ostream* out) { *out << tested.name; }
};

class MenuGuard : public testing::TestWithParam<MenuGuardCase> {};

// After a guarded double click a menu is removed and the stored double click is reported once
// more; the checks below take the two halves separately.
TEST_P(MenuGuard, DestroysPopupMenusWithinTheGuardTime) {
    const MenuGuardCase& c = GetParam();
    FakeHookPlatform platform;
    platform.classNames[kWindow] = c.className;
    platform.tick = c.now;
    // The stored window 0x7C0 differs from kWindow, the window being created, so a mix-up of the
    // two would show in the checks.
    SharedState state = On({.lastWindow = 0x7C0, .lastX = 10, .lastY = 20, .menuGuardTick = 1000});

    OnSentMessage(state, kHookAction, Sent(c.message), platform);

    EXPECT_EQ(platform.destroyed,
              c.destroyed ? std::vector<std::uint64_t>{kWindow} : std::vector<std::uint64_t>{});
    // The report names the window and point of the earlier double click, {10, 20}, and not the
    // menu that was destroyed.
    EXPECT_EQ(platform.posted,
              c.destroyed ? std::vector<Posted>{Report(HM_DOUBLECLICK, 0x7C0, PackPoint({10, 20}))}
                          : std::vector<Posted>{});
    EXPECT_EQ(state.menuGuardTick, c.guardAfter);
}

// Measured from 1000: after 150 the menu is destroyed and the guard stays armed, so a further menu
// would go too; after 250 the menu stays and the guard returns to 0. The limit lies between the
// two. Another class within the time changes nothing, and "#327680" shows that the whole name is
// compared, not its first six characters.
INSTANTIATE_TEST_SUITE_P(
    Creations, MenuGuard,
    testing::Values(
        MenuGuardCase{"MenuAfter150ms", msg::kCreate, "#32768", 1150, true, 1000},
        MenuGuardCase{"MenuSignalAfter150ms", msg::kMenuWindowCreated, "#32768", 1150, true, 1000},
        MenuGuardCase{"MenuAfter250msClearsTheGuard", msg::kCreate, "#32768", 1250, false, 0},
        MenuGuardCase{"OtherWindowKeepsTheGuard", msg::kCreate, "Edit", 1150, false, 1000},
        MenuGuardCase{"LongerClassNameIsNoMenu", msg::kCreate, "#327680", 1150, false, 1000}),
    CaseName<MenuGuardCase>);

// The request is sent, so Beta sees it, with the serial and the client point to answer.
TEST(Beta, AnswersTheEditRequestOnlyWhereItIsMeant) {
    // The serial travels in wParam and the packed client point in lParam; both have to come back
    // unchanged in the answer, the negative x included.
    const SentMessage request{kWindow, kEditRequest, 0x51, PackPoint({-3, 700})};
    // The first case is the one to answer; each later one breaks a single condition: a number not
    // registered, no receiver, another hook code, or the number of the other request.
    const struct {
        const char* name;
        SharedState state;
        SentMessage message;
        int code;
        std::vector<EditRequest> answered;
    } cases[] = {
        {"registered",
         On({.editRequestMsg = kEditRequest}),
         request,
         kHookAction,
         {{kWindow, 0x51, {-3, 700}}}},
        {"not registered yet", On({}), Sent(msg::kNull), kHookAction, {}},
        {"capture switched off",
         {.textRequestMsg = kTextRequest, .editRequestMsg = kEditRequest},
         request,
         kHookAction,
         {}},
        {"not an action", On({.editRequestMsg = kEditRequest}), request, 3, {}},
        {"the rich text request",
         On({.editRequestMsg = kEditRequest}),
         SentMessage{kWindow, kTextRequest, 0x51, 0},
         kHookAction,
         {}},
    };
    for (const auto& c : cases) {
        FakeHookPlatform platform;
        // A fresh copy and a new fake for each case, so no answer or state carries over to the
        // next.
        SharedState state = c.state;
        OnSentMessage(state, c.code, c.message, platform);
        EXPECT_EQ(platform.editRequests, c.answered) << c.name;
        EXPECT_TRUE(platform.posted.empty()) << c.name;
    }
}

// The window has the menu's class, so only the missing guard keeps it alive. The class is not even
// looked up, which keeps ordinary window creation cheap in the threads the hook runs in.
TEST(Beta, WithoutGuardReadsNoClassName) {
    FakeHookPlatform platform;
    platform.classNames[kWindow] = "#32768";
    SharedState state = On({});

    OnSentMessage(state, kHookAction, Sent(msg::kCreate), platform);

    EXPECT_TRUE(platform.classBufferSizes.empty());
    EXPECT_TRUE(platform.destroyed.empty());
}

// Ten characters hold the six of "#32768", the NUL and three more, so a longer name such as
// "#327680" still arrives longer and is told apart.
TEST(Beta, MenuClassIsReadIntoTenCharacters) {
    FakeHookPlatform platform;
    SharedState state = On({.menuGuardTick = 1000});
    // 10 ticks after the guard, well within its time, so the class name has to be read.
    platform.tick = 1010;

    OnSentMessage(state, kHookAction, Sent(msg::kCreate), platform);

    EXPECT_EQ(platform.classBufferSizes, std::vector<std::size_t>{10});
}

// The first SD_MSGHOOK registers both request messages and returns the text request's number.
// Later ones store the new hook handle but keep the numbers.
TEST(SetData, RegistersTheRequestsOnce) {
    FakeHookPlatform platform;
    SharedState state;

    EXPECT_EQ(StoreSharedValue(state, SD_MSGHOOK, 0x1234, platform), 0xC123u);
    // Were the message registered again, the second call would return this number instead of the
    // first.
    platform.registeredNumber = 0xC999;
    EXPECT_EQ(StoreSharedValue(state, SD_MSGHOOK, 0x5678, platform), 0xC123u);

    EXPECT_EQ(platform.registrations, 1);
    EXPECT_EQ(platform.editRegistrations, 1);
    EXPECT_EQ(state.editRequestMsg, 0xC124u);
    EXPECT_EQ(state.msgHook, 0x5678u);
}

// Each code must reach its own field, which the comparison with a complete state proves; codes
// that are not known return 0 and store nothing.
TEST(SetData, StoresEachValueByCodeAndKeepsTheLow32Bits) {
    FakeHookPlatform platform;
    SharedState state;
    // A handle with bit 31 set and the upper half filled with ones: stored as 0x80001234, it has
    // to widen back by sign extension to the same 64 bits.
    const std::int64_t handle = static_cast<std::int64_t>(0xFFFFFFFF80001234);

    EXPECT_EQ(StoreSharedValue(state, SD_WNDPROCHOOK, 0x42, platform), 0u);
    StoreSharedValue(state, SD_RECEIVER, handle, platform);
    StoreSharedValue(state, SD_NAVIGATION, 1, platform);
    StoreSharedValue(state, SD_QUIETKEYS, 1, platform);
    StoreSharedValue(state, SD_STUDYKEY, kInsert, platform);
    // Taken before the two unknown codes, so the comparison shows that neither touched the state.
    const SharedState stored = state;
    EXPECT_EQ(StoreSharedValue(state, 99, 99, platform), 0u);
    EXPECT_EQ(StoreSharedValue(state, 0, 99, platform), 0u);

    EXPECT_EQ(state, stored);
    EXPECT_EQ(state, (SharedState{.receiver = 0x80001234,
                                  .navigation = 1,
                                  .quietKeys = 1,
                                  .wndProcHook = 0x42,
                                  .studyKey = kInsert}));
    EXPECT_EQ(WidenHandle(state.receiver), static_cast<std::uint64_t>(handle));
}

// Every kind of input the hooks report, from a window of the process they run in.
void SendEveryReportedInput(SharedState& state, FakeHookPlatform& platform) {
    const std::int64_t clientMove = (std::int64_t{msg::kMouseMove} << 16) | kHitClient;
    // 10 pixels from the last stored point on both axes, above the limit of 4, so each round
    // counts as a move wherever the previous one ended.
    platform.cursor = ScreenPoint{state.lastX + 10, state.lastY + 10};
    OnSentMessage(state, kHookAction, Sent(msg::kSetCursor, clientMove), platform);
    // Each of these gives one post. The shared wParam names a key only in the key message, where
    // kDown is an arrow.
    for (const std::uint32_t message :
         {msg::kLeftButtonDoubleClick, msg::kMouseWheel, msg::kLeftButtonDown, msg::kKeyDown}) {
        OnQueuedMessage(state, kHookAction, kRemoved, Queued(message, key::kDown), platform);
    }
    // Recorded in textRequests and not in posted, so a full round makes 5 posts and 1 text
    // request.
    OnQueuedMessage(state, kHookAction, kRemoved, Queued(kTextRequest), platform);
}

// Four rounds of the same input: with a stranger's stamp stored, with the process's own, with the
// id used again by a later process, and after clearing. The records are emptied where a count must
// start afresh.
TEST(Exclusions, ProcessNamedByTheReceiverReportsNothingUntilCleared) {
    FakeHookPlatform platform;
    SharedState state = On({.navigation = 1});
    const std::uint64_t own = platform.ownStamp;
    StoreSharedValue(state, SD_EXCLUDEPROCESS, static_cast<std::int64_t>(own + 1), platform);
    SendEveryReportedInput(state, platform);
    EXPECT_EQ(platform.posted.size(), 5u) << "another process's stamp silences nothing";
    EXPECT_EQ(platform.textRequests.size(), 1u);

    platform.posted.clear();
    platform.textRequests.clear();
    // Added beside the stranger's stamp, so the process has to be found in a slot other than the
    // first.
    StoreSharedValue(state, SD_EXCLUDEPROCESS, static_cast<std::int64_t>(own), platform);
    SendEveryReportedInput(state, platform);
    EXPECT_TRUE(platform.posted.empty());
    EXPECT_TRUE(platform.textRequests.empty());
    // The same id with another creation time is a later process of that id.
    platform.ownStamp = ProcessStamp(0x0B0C, 0x5EEE);
    SendEveryReportedInput(state, platform);
    EXPECT_EQ(platform.posted.size(), 5u);

    platform.posted.clear();
    // The excluded stamp is put back before clearing; otherwise the reports would return because
    // of the other stamp and prove nothing about the clearing.
    platform.ownStamp = own;
    StoreSharedValue(state, SD_CLEAREXCLUSIONS, 0, platform);
    SendEveryReportedInput(state, platform);
    EXPECT_EQ(platform.posted.size(), 5u);
    EXPECT_EQ(state.excludedUsed, 0u);
}

// The slots are filled in turn and then from the start again: with 16 of them, id 17 lands in slot
// 0 over id 1, and id 2 in slot 1 stays.
TEST(Exclusions, SeventeenthProcessTakesTheOldestSlot) {
    FakeHookPlatform platform;
    SharedState state = On({});
    for (std::uint32_t id = 1; id <= kExcludedProcessSlots + 1; ++id) {
        StoreSharedValue(state, SD_EXCLUDEPROCESS, static_cast<std::int64_t>(ProcessStamp(id, 7)),
                         platform);
    }
    // The count of used slots stops at the capacity; going on to 17 would make a search run past
    // the array.
    EXPECT_EQ(state.excludedUsed, kExcludedProcessSlots);
    EXPECT_EQ(state.excludedProcesses[0], ProcessStamp(kExcludedProcessSlots + 1, 7));
    EXPECT_EQ(state.excludedProcesses[1], ProcessStamp(2, 7));

    // Id 1 lost its slot, so its button press is posted again; the id in the last slot adds no
    // second post below.
    platform.ownStamp = ProcessStamp(1, 7);
    OnQueuedMessage(state, kHookAction, kRemoved, Queued(msg::kLeftButtonDown), platform);
    EXPECT_EQ(platform.posted.size(), 1u) << "the first process was overwritten";
    platform.ownStamp = ProcessStamp(kExcludedProcessSlots, 7);
    OnQueuedMessage(state, kHookAction, kRemoved, Queued(msg::kLeftButtonDown), platform);
    EXPECT_EQ(platform.posted.size(), 1u) << "the last slot still excludes";
}

}  // namespace
}  // namespace vokabix::hook
