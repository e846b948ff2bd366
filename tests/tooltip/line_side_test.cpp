/*
 * Checks how tips shown one after another along a line of text stay on one side of it, above or
 * below. Table cases drive the line memory alone, asking it for a kept side before telling it
 * which side each tip took. Further tests cover the minimum-room rule and the placement that cuts
 * a tall tip instead of turning it. The last tests run the whole chain for each rest: keep-clear
 * band, side choice, room, cut height, placement, and then remembering the side, which the next
 * rest on that line depends on.
 */
#include "tooltip/line_side.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "tooltip/keep_clear_band.h"

namespace vokabix {
namespace {

// The top is 0, so the rows above a line equal its top coordinate, which the room arithmetic below
// relies on.
constexpr TipRect kScreen{0, 0, 1280, 800};
constexpr CursorImage kIBeam{32, 32, 16, 16};
constexpr TipFrameStyle kDefaultLook{.shadowOffsetX = 6, .shadowOffsetY = 6};

// One rest: what the text source told, and the side its tip took.
struct Rest {
    TipKeepClear keepClear;
    // Handed to the memory whatever it answered, so a case can feed in a side that contradicts the
    // kept one and show that the first still wins.
    bool tookBelow;
    std::optional<bool> expectedKept;  // before this rest's tip is remembered
};

struct MemoryCase {
    const char* name;
    std::vector<Rest> rests;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
    // messages, since the test itself is named only by an index.
    friend void PrintTo(const MemoryCase& tested, std::ostream* out) { *out << tested.name; }
};

TipKeepClear OnLine(int x, int y, TipRect line) {
    return {{x, y}, line};
}

TipKeepClear Bare(int x, int y) {
    return {{x, y}, std::nullopt};
}

constexpr TipRect kLine{20, 350, 900, 365};
// Starts at the row where kLine ends, so the two lines touch without a gap.
constexpr TipRect kNextLine{20, 365, 900, 380};

class LineSideMemoryCases : public testing::TestWithParam<MemoryCase> {};

TEST_P(LineSideMemoryCases, KeepsTheFirstTipsSideWhileTheRestsStayOnItsLine) {
    LineSideMemory memory;
    int step = 0;
    for (const Rest& rest : GetParam().rests) {
        SCOPED_TRACE(testing::Message() << "rest " << step++);
        // The question has to come before Remember, because afterwards the memory would already
        // know this rest's line and could not answer nullopt for a new one.
        EXPECT_EQ(memory.KeptBelow(rest.keepClear, 96), rest.expectedKept);
        memory.Remember(rest.keepClear, 96, rest.tookBelow);
    }
}

// Each list is replayed on one fresh memory. In the first case the second rest reports above, yet
// the third still expects below: remembering again on the same line does not replace the side.
// With boxes, the first rest's point decides: row 356 lies within 350 to 365 but not within 358 to
// 372. Without boxes the distance also counts from the first rest: row 310 is only 5 from the
// previous 305 but 10 from the first 300, so it is a new line.
const MemoryCase kMemoryCases[] = {
    {"words of one edit line keep the first side",
     {{OnLine(40, 356, kLine), true, std::nullopt},
      {OnLine(90, 357, kLine), false, true},
      {OnLine(400, 358, kLine), false, true}}},
    {"the next line chooses afresh and is then kept",
     {{OnLine(40, 356, kLine), true, std::nullopt},
      {OnLine(40, 371, kNextLine), false, std::nullopt},
      {OnLine(200, 372, kNextLine), true, false},
      {OnLine(200, 357, kLine), false, std::nullopt}}},
    {"word boxes of a rich edit on one line",
     {{OnLine(40, 356, {30, 351, 60, 364}), false, std::nullopt},
      {OnLine(90, 356, {80, 350, 120, 365}), true, false}}},
    {"without a box a wobble keeps the line, a line's height does not",
     {{Bare(100, 300), true, std::nullopt},
      {Bare(140, 304), false, true},
      {Bare(180, 296), false, true},
      {Bare(220, 316), false, std::nullopt}}},
    {"a hand drifting down along the words leaves the first rest's line",
     {{Bare(100, 300), false, std::nullopt},
      {Bare(140, 305), true, false},
      {Bare(180, 310), true, std::nullopt}}},
    {"a box that does not hold the first rest's point is another line",
     {{OnLine(40, 356, kLine), true, std::nullopt},
      {OnLine(90, 360, {80, 358, 120, 372}), false, std::nullopt}}},
};

INSTANTIATE_TEST_SUITE_P(All, LineSideMemoryCases, testing::ValuesIn(kMemoryCases),
                         [](const testing::TestParamInfo<MemoryCase>& param) {
                             // Parameterized test names must be unique and may not hold spaces, so
                             // the index stands in for the descriptive name.
                             return std::to_string(param.index);
                         });

TEST(LineSideMemory, ForgetStartsEveryLineAfresh) {
    LineSideMemory memory;
    memory.Remember(OnLine(40, 356, kLine), 96, true);
    memory.Forget();
    // The same line would answer true here had Forget not been called.
    EXPECT_EQ(memory.KeptBelow(OnLine(90, 356, kLine), 96), std::nullopt);
}

// The tolerance grows with the DPI: at 144 a rest 9 rows away is still on the line and one 12 away
// is not, while at 96 a distance of 10 already leaves it.
TEST(LineSideMemory, ABareLineIsHalfALineTallAtTheMonitorsDpi) {
    LineSideMemory memory;
    memory.Remember(Bare(100, 300), 144, true);
    EXPECT_EQ(memory.KeptBelow(Bare(140, 309), 144), true);
    EXPECT_EQ(memory.KeptBelow(Bare(140, 312), 144), std::nullopt);
}

struct RoomCase {
    int room;
    int height;
    int dpi;
    bool keeps;
};

// The side is kept when the room holds the whole article or at least 48 pixels at 96 DPI, scaled
// to 72 at 144. So a 30-pixel article keeps a room of 30, a 60-pixel one does not, and a 600-pixel
// one needs 48 but is content with that.
TEST(KeepsLineSide, UnlessTheRoomCannotShowTheArticlesBeginning) {
    const RoomCase cases[] = {
        {100, 60, 96, true},  {30, 30, 96, true},    {30, 60, 96, false},  {48, 600, 96, true},
        {47, 600, 96, false}, {71, 600, 144, false}, {72, 600, 144, true}, {0, 1, 96, false},
    };
    for (const RoomCase& c : cases) {
        EXPECT_EQ(KeepsLineSide(c.room, c.height, c.dpi), c.keeps)
            << "room " << c.room << " height " << c.height << " dpi " << c.dpi;
    }
}

// A content height of 700 fits neither the 350 rows above the band nor the 418 below it, so
// without the keep-side argument the tip turns to the larger side.
TEST(PlaceTip, KeepingTheSideCutsATallTipThereInsteadOfTurning) {
    const TipRect band{0, 350, 1280, 382};
    EXPECT_EQ(PlaceTip({100, 356}, kTipAboveRight, 300, 700, kDefaultLook, kScreen, band).direction,
              kTipBelowRight);
    const int room = ContentHeightRoom({100, 356}, kTipAboveRight, 300, 700, kDefaultLook, kScreen,
                                       band, TipTurn::kKeepSide);
    // Of the 350 rows above the band, 16 go to parts of the window other than content, 6 of them
    // the shadow offset. Content cut to 334 therefore fills the window exactly from row 0 to 350.
    EXPECT_EQ(room, 350 - 10 - 6);
    const TipFrame frame = PlaceTip({100, 356}, kTipAboveRight, 300, room, kDefaultLook, kScreen,
                                    band, TipTurn::kKeepSide);
    EXPECT_EQ(frame.direction, kTipAboveRight);
    EXPECT_EQ(frame.window.bottom, 350);
    EXPECT_EQ(frame.window.top, 0);
}

TEST(TipDirectionWithSide, ReplacesTheVerticalSideAndKeepsTheHorizontal) {
    EXPECT_EQ(TipDirectionWithSide(kTipAboveRight, true), kTipBelowRight);
    EXPECT_EQ(TipDirectionWithSide(kTipAboveLeft, true), kTipBelowLeft);
    EXPECT_EQ(TipDirectionWithSide(kTipBelowLeft, false), kTipAboveLeft);
    EXPECT_EQ(TipDirectionWithSide(kTipBelowRight, true), kTipBelowRight);
    EXPECT_TRUE(TipOpensBelow(kTipBelowLeft));
    EXPECT_FALSE(TipOpensBelow(kTipAboveRight));
}

// What the tip does for each rest: the side chosen, the content cut to its room, the place.
struct Shown {
    TipFrame frame;
    int contentHeight;
};

// Runs one rest through the full sequence and updates the caller's memory, so calls must follow
// the order of the rests. The checks are non-fatal and sit under the caller's traces.
Shown ShowOnLine(LineSideMemory& memory, const TipKeepClear& keep, int direction,
                 const TipFrameStyle& style, int width, int height) {
    const TipRect band = KeepClearBand(keep, kIBeam, style.dpi);
    const TipPoint anchor = keep.point;
    const TipSideChoice choice =
        memory.Choose(anchor, direction, width, height, style, kScreen, band, keep);
    // The room and the placement must get the same direction and turn from the choice; otherwise
    // the height would be cut for one side and the tip placed on the other.
    const int room = ContentHeightRoom(anchor, choice.direction, width, height, style, kScreen,
                                       band, choice.turn);
    const int shownHeight = std::min(height, room);
    const TipFrame frame =
        PlaceTip(anchor, choice.direction, width, shownHeight, style, kScreen, band, choice.turn);
    // Stores the side the placed frame really has, which can differ from the direction asked for.
    memory.Remember(keep, style.dpi, TipOpensBelow(frame.direction));
    EXPECT_FALSE(Contains(frame.window, anchor.x, anchor.y));
    EXPECT_TRUE(frame.window.bottom <= band.top || frame.window.top >= band.bottom);
    EXPECT_TRUE(frame.window.top >= kScreen.top && frame.window.bottom <= kScreen.bottom);
    return {frame, shownHeight};
}

struct ReadingCase {
    const char* name;
    TipRect line;
    int direction;
    TipFrameStyle style;
    // The side the first tip must take, which the later ones then follow. It differs from the
    // asked direction at the screen edges: a line at rows 6 to 21 leaves no space above for a tip
    // of 60.
    bool expectedBelow;
};

// Along a line at y = 356 with short and tall articles mixed, as in "the old man would
// take the boat": every tip opens on the first one's side, tall ones are cut there.
TEST(LineSideMemory, ReadingAlongALineOpensEveryTipOnTheFirstOnesSide) {
    const ReadingCase cases[] = {
        {"middle, above-right rectangle",
         {20, 350, 1200, 365},
         kTipAboveRight,
         kDefaultLook,
         false},
        {"middle, below-left balloon",
         {20, 350, 1200, 365},
         kTipBelowLeft,
         {.balloon = true},
         true},
        {"top edge, asked above", {20, 6, 1200, 21}, kTipAboveRight, kDefaultLook, true},
        {"bottom edge, asked below", {20, 770, 1200, 785}, kTipBelowRight, kDefaultLook, false},
        {"middle at 144 DPI",
         {20, 340, 1200, 364},
         kTipAboveLeft,
         {.shadowOffsetX = 9, .shadowOffsetY = 9, .dpi = 144},
         false},
    };
    // The order matters: 60 comes first and settles the side, 707 and 900 are too tall for it and
    // must be cut, and the short ones between and after them must not switch back.
    const int heights[] = {60, 707, 40, 200, 900, 14};
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineSideMemory memory;
        int x = 40;
        for (const int height : heights) {
            SCOPED_TRACE(testing::Message() << "height " << height);
            const TipKeepClear keep = OnLine(x, (c.line.top + c.line.bottom) / 2, c.line);
            const Shown shown = ShowOnLine(memory, keep, c.direction, c.style, 300, height);
            EXPECT_EQ(TipOpensBelow(shown.frame.direction), c.expectedBelow);
            x += 90;
        }
    }
}

// The first line lies too near the top and forces its tip below; the second has space above, so a
// side carried over from the first would show up as a failure.
TEST(LineSideMemory, ANewLineChoosesAsTheLookAsks) {
    LineSideMemory memory;
    const TipKeepClear top = OnLine(40, 12, {20, 6, 1200, 21});
    EXPECT_TRUE(TipOpensBelow(
        ShowOnLine(memory, top, kTipAboveRight, kDefaultLook, 300, 60).frame.direction));
    const TipKeepClear middle = OnLine(40, 356, {20, 350, 1200, 365});
    EXPECT_FALSE(TipOpensBelow(
        ShowOnLine(memory, middle, kTipAboveRight, kDefaultLook, 300, 60).frame.direction));
}

// A tiny first tip fits the few rows above a line near the top; a tall one after it could
// show nothing there and opens below, where the look would turn it.
TEST(LineSideMemory, ASideWithoutRoomForTheArticlesBeginningIsLeft) {
    LineSideMemory memory;
    const TipKeepClear keep = OnLine(40, 70, {20, 64, 1200, 79});
    EXPECT_FALSE(TipOpensBelow(
        ShowOnLine(memory, keep, kTipAboveRight, kDefaultLook, 40, 14).frame.direction));
    const Shown tall = ShowOnLine(memory, keep, kTipAboveRight, kDefaultLook, 300, 400);
    EXPECT_TRUE(TipOpensBelow(tall.frame.direction));
    // The full 400 shows that the tip was not cut after changing sides, as the space below the
    // line is ample.
    EXPECT_EQ(tall.contentHeight, 400);
}

}  // namespace
}  // namespace vokabix
