/*
 * Checks where a tip window goes and what shape it has, with expected pixels worked out by hand.
 * PlaceTip takes an anchor, a wanted direction, a content size and a style, and returns the window
 * in screen coordinates with body, content and pointer relative to it. The later tests add a band
 * of rows to keep clear, built by KeepClearBand from the cursor and its line; ContentHeightRoom
 * then tells how tall the content may be before PlaceTip is called. One large test runs through
 * combinations of all these inputs and checks rules instead of exact pixels.
 */
#include "tooltip/tip_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "tooltip/keep_clear_band.h"

namespace vokabix {

// Stands outside the unnamed namespace because gtest finds PrintTo by argument-dependent lookup,
// which searches the namespace of TipRect but not an unnamed one inside it.
void PrintTo(const TipRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

void PrintTo(const TipPoint& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

namespace {

// Right and bottom are one past the last pixel, so the lowest row is 799.
constexpr TipRect kScreen{0, 0, 1280, 800};

struct PlaceCase {
    const char* name;
    TipPoint anchor;
    int direction;
    bool balloon;
    TipRect workArea;
    // Differs from direction when the tip had to turn or the asked value is unknown.
    int expectedDirection;
    TipRect window;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaceTipCases : public testing::TestWithParam<PlaceCase> {};

// Content 50 x 20 with a 1-pixel border: a body of 64 x 30, the balloon's pointer 16 high.
TEST_P(PlaceTipCases, PutsTheWindowBesideTheAnchor) {
    const PlaceCase& c = GetParam();
    const TipFrame frame =
        PlaceTip(c.anchor, c.direction, 50, 20, {.balloon = c.balloon}, c.workArea);
    EXPECT_EQ(frame.direction, c.expectedDirection);
    EXPECT_EQ(frame.window, c.window);
}

// A window that would cross an edge turns on that axis alone: at y = 790 a height of 30 would end
// at 820, so the tip goes up to 760. On the monitor left of the primary both axes turn. Where
// neither side is wide enough, as with 64 pixels around x = 40 in an area of 80, the direction
// stays and the window is shifted to 80 - 64 = 16. A balloon starts 16 pixels further left, 84 for
// an anchor at 100, so that its apex meets the anchor.
const PlaceCase kPlaces[] = {
    {"BelowRight",
     {100, 200},
     kTipBelowRight,
     false,
     kScreen,
     kTipBelowRight,
     {100, 200, 164, 230}},
    {"BelowLeft", {100, 200}, kTipBelowLeft, false, kScreen, kTipBelowLeft, {36, 200, 100, 230}},
    {"AboveRight",
     {100, 200},
     kTipAboveRight,
     false,
     kScreen,
     kTipAboveRight,
     {100, 170, 164, 200}},
    {"AboveLeft", {100, 200}, kTipAboveLeft, false, kScreen, kTipAboveLeft, {36, 170, 100, 200}},
    {"BalloonBelowRightApexOnAnchor",
     {100, 200},
     kTipBelowRight,
     true,
     kScreen,
     kTipBelowRight,
     {84, 200, 148, 246}},
    {"BalloonAboveLeftApexOnAnchor",
     {100, 200},
     kTipAboveLeft,
     true,
     kScreen,
     kTipAboveLeft,
     {52, 154, 116, 200}},
    {"UnknownDirectionOpensBelowRight",
     {100, 200},
     5,
     false,
     kScreen,
     kTipBelowRight,
     {100, 200, 164, 230}},
    {"TurnsUpAtTheBottom",
     {100, 790},
     kTipBelowRight,
     false,
     kScreen,
     kTipAboveRight,
     {100, 760, 164, 790}},
    {"TurnsDownAtTheTop",
     {100, 10},
     kTipAboveLeft,
     false,
     kScreen,
     kTipBelowLeft,
     {36, 10, 100, 40}},
    {"TurnsLeftAtTheRight",
     {1270, 100},
     kTipBelowRight,
     false,
     kScreen,
     kTipBelowLeft,
     {1206, 100, 1270, 130}},
    {"TurnsRightAtTheLeft",
     {30, 100},
     kTipAboveLeft,
     false,
     kScreen,
     kTipAboveRight,
     {30, 70, 94, 100}},
    {"MonitorLeftOfAndAbovePrimary",
     {-10, -190},
     kTipAboveRight,
     false,
     {-1920, -200, 0, 880},
     kTipBelowLeft,
     {-74, -190, -10, -160}},
    {"NoRoomEitherSideIsPushedInside",
     {40, 100},
     kTipBelowRight,
     false,
     {0, 0, 80, 800},
     kTipBelowRight,
     {16, 100, 80, 130}},
};
INSTANTIATE_TEST_SUITE_P(All, PlaceTipCases, testing::ValuesIn(kPlaces));

TEST(PlaceTip, BodyAndContentLieInsideTheWindow) {
    const TipFrame below = PlaceTip({100, 200}, kTipBelowRight, 50, 20, {.balloon = true}, kScreen);
    // The pointer takes the top 16 rows of the window, so the body starts there. The content then
    // sits 7 pixels in from the sides and 5 from top and bottom, which is how 50 x 20 becomes 64 x
    // 30.
    EXPECT_EQ(below.body, (TipRect{0, 16, 64, 46}));
    EXPECT_EQ(below.content, (TipRect{7, 21, 57, 41}));
    const TipFrame above = PlaceTip({100, 200}, kTipAboveRight, 50, 20, {}, kScreen);
    EXPECT_EQ(above.body, (TipRect{0, 0, 64, 30}));
    EXPECT_EQ(above.content, (TipRect{7, 5, 57, 25}));
}

TEST(PlaceTip, PointerStands16PixelsInFromTheSide) {
    const TipFrame right = PlaceTip({100, 200}, kTipBelowRight, 50, 20, {.balloon = true}, kScreen);
    // The points are the apex, the base corner straight behind it and the base corner towards the
    // middle. For the left-hand tip they are mirrored: 64 - 16 = 48, with the apex at the window's
    // bottom, 46.
    EXPECT_EQ(right.pointer, (std::array<TipPoint, 3>{{{16, 0}, {16, 16}, {32, 16}}}));
    const TipFrame left = PlaceTip({100, 200}, kTipAboveLeft, 50, 20, {.balloon = true}, kScreen);
    EXPECT_EQ(left.pointer, (std::array<TipPoint, 3>{{{48, 46}, {48, 30}, {32, 30}}}));
}

TEST(PlaceTip, PushedBalloonKeepsItsPointerOnTheBody) {
    const TipFrame frame =
        PlaceTip({70, 100}, kTipBelowRight, 50, 20, {.balloon = true}, {0, 0, 80, 800});
    EXPECT_EQ(frame.window.left, 16);
    // With the window pushed to 16, the anchor at 70 would put the apex at 54. It stops at 32, so
    // that the base ends at 48, still 16 pixels short of the body's right side.
    EXPECT_EQ(frame.pointer[0], (TipPoint{32, 0}));
    EXPECT_EQ(frame.pointer[2], (TipPoint{48, 16}));
}

TEST(PlaceTip, NarrowBalloonIsWideEnoughForItsPointer) {
    const TipFrame frame = PlaceTip({100, 200}, kTipBelowRight, 4, 20, {.balloon = true}, kScreen);
    // Content of 4 would give a body of only 18; the least width is 16 on each side of a pointer
    // base of 16.
    EXPECT_EQ(frame.body.Width(), 48);
}

TEST(PlaceTip, ShadowWidensTheWindow) {
    const TipFrame frame = PlaceTip({100, 200}, kTipBelowRight, 50, 20,
                                    {.shadowOffsetX = 6, .shadowOffsetY = 6}, kScreen);
    // The shadow adds 6 pixels to the right and bottom of the window, while the body keeps its
    // size and stays at the window's origin.
    EXPECT_EQ(frame.window, (TipRect{100, 200, 170, 236}));
    EXPECT_EQ(frame.body, (TipRect{0, 0, 64, 30}));
}

TEST(PlaceTip, FrameScalesWithTheDpi) {
    const TipFrame frame =
        PlaceTip({100, 200}, kTipBelowRight, 50, 20, {.balloon = true, .dpi = 192}, kScreen);
    // At twice 96 DPI the pointer measures 32, and the least width of three pointers, 96, takes
    // over. The content size is already in pixels and is not scaled. The height is 20 + 18: eight
    // pixels of padding double, but the two of border do not.
    EXPECT_EQ(frame.body, (TipRect{0, 32, 96, 70}));
    EXPECT_EQ(frame.pointer[0], (TipPoint{32, 0}));
}

TEST(MaxContentWidth, LeavesRoomForPaddingBorderAndShadow) {
    EXPECT_EQ(MaxContentWidth({.shadowOffsetX = 6}, kScreen), 1280 - 14 - 6);
    // An area narrower than the padding and border would give a negative width; the result stops
    // at 1.
    EXPECT_EQ(MaxContentWidth({}, {0, 0, 10, 10}), 1);
}

TEST(InsideOutline, RectangleIsItsBody) {
    const TipFrame frame = PlaceTip({0, 0}, kTipBelowRight, 50, 20, {}, kScreen);
    EXPECT_TRUE(InsideOutline(frame, false, 0, 0));
    EXPECT_TRUE(InsideOutline(frame, false, 63, 29));
    EXPECT_FALSE(InsideOutline(frame, false, 64, 29));
}

TEST(InsideOutline, BalloonHasRoundCornersAndThePointer) {
    const TipFrame frame = PlaceTip({100, 200}, kTipBelowRight, 50, 20, {.balloon = true}, kScreen);
    // The body covers rows 16 to 45, so these are its top left and bottom right corner pixels,
    // which the rounding cuts off.
    EXPECT_FALSE(InsideOutline(frame, true, 0, 16));
    EXPECT_FALSE(InsideOutline(frame, true, 63, 45));
    EXPECT_TRUE(InsideOutline(frame, true, 5, 16));
    EXPECT_TRUE(InsideOutline(frame, true, 0, 30));
    EXPECT_TRUE(InsideOutline(frame, true, 16, 0));
    // The slanted edge runs from (16, 0) to (32, 16), so in row 8 the pointer reaches from 16 to
    // about 24: 20 lies in it, while 30 and 15 do not.
    EXPECT_TRUE(InsideOutline(frame, true, 20, 8));
    EXPECT_FALSE(InsideOutline(frame, true, 30, 8));
    EXPECT_FALSE(InsideOutline(frame, true, 15, 8));
}

TEST(InnerBody, LiesWhollyInsideTheRoundedOutline) {
    const TipFrame frame = PlaceTip({100, 200}, kTipAboveLeft, 50, 20, {.balloon = true}, kScreen);
    const TipRect inner = InnerBody(frame);
    // With no width the loops below would pass without testing a single pixel.
    ASSERT_GT(inner.Width(), 0);
    for (int y = inner.top; y < inner.bottom; ++y) {
        for (int x = inner.left; x < inner.right; ++x) {
            ASSERT_TRUE(InsideOutline(frame, true, x, y)) << x << "," << y;
        }
    }
    // Six pixels further out is already beyond the rounding, which shows that the inner rectangle
    // is not much smaller than it has to be.
    EXPECT_FALSE(InsideOutline(frame, true, inner.left - 6, inner.top - 6));
}

}  // namespace
}  // namespace vokabix

namespace vokabix {
namespace {

// Looks at rows only, whatever the columns. Bottoms are exclusive, so a tip that ends at 163 does
// not overlap a band that starts at 163.
bool RowsOverlap(const TipRect& a, const TipRect& b) {
    return a.top < b.bottom && b.top < a.bottom;
}

// Shared edges count as inside, so a window may touch the border of the monitor.
bool Inside(const TipRect& inner, const TipRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The tip a presenter shows for a rest at cursor: the anchor moved under the arrow for the
// rectangle below-right, the content cut to the room.
struct Shown {
    TipFrame frame;
    int contentHeight;
};

// Asks for the room with the full height first, then places the tip with the cut height. Both
// calls need the same anchor, direction, style and band, or the height would be cut for another
// side than the one the tip opens on.
Shown ShowFor(TipPoint cursor, int direction, const TipFrameStyle& style, int width, int height,
              const TipRect& area, const TipRect& band) {
    TipPoint anchor = cursor;
    if (direction == kTipBelowRight && !style.balloon) {
        anchor = {cursor.x + 6, cursor.y + 16};
    }
    const int room = ContentHeightRoom(anchor, direction, width, height, style, area, band);
    const int shownHeight = std::min(height, room);
    return {PlaceTip(anchor, direction, width, shownHeight, style, area, band), shownHeight};
}

struct Monitor {
    const char* name;
    TipRect area;
};

struct Band {
    const char* name;
    std::optional<TipRect> line;  // relative to the cursor
    // Size of the image, then its hot spot: {32, 32, 16, 16} reaches 16 pixels up and left from
    // the cursor's point.
    CursorImage cursor;
};

// Every direction, shape, shadow, size and DPI, with the cursor in the middle and near each
// edge and corner of two monitors, one of them left of and above the primary: the tip never
// covers the cursor's point nor any row of the band, stays on the monitor, and a tip taller
// than the room is cut to it.
TEST(PlaceTipTable, NeverCoversTheCursorOrTheLineAndStaysOnTheMonitor) {
    const Monitor monitors[] = {{"primary", {0, 0, 1280, 800}},
                                {"left-above", {-1920, -1080, 0, 0}}};
    const Band bands[] = {
        {"arrow", std::nullopt, {32, 32, 0, 0}},
        {"i-beam", std::nullopt, {32, 32, 16, 16}},
        {"line", TipRect{-200, -7, 400, 8}, {32, 32, 16, 16}},
        {"tall line", TipRect{-50, -30, 50, 30}, {48, 48, 0, 0}},
    };
    // The last height exceeds both monitors, so it has to be cut, while 14 and 200 fit into half
    // of either one.
    const std::pair<int, int> sizes[] = {{40, 14}, {300, 200}, {600, 3000}};
    int cases = 0;
    for (const Monitor& monitor : monitors) {
        const TipRect& a = monitor.area;
        const int midX = (a.left + a.right) / 2;
        const int midY = (a.top + a.bottom) / 2;
        const TipPoint cursors[] = {{midX, midY},
                                    {midX, a.top + 2},
                                    {midX, a.bottom - 3},
                                    {a.left + 1, midY},
                                    {a.right - 2, midY},
                                    {a.left + 4, a.top + 4},
                                    {a.right - 4, a.bottom - 4}};
        for (const TipPoint cursor : cursors) {
            for (const Band& bandCase : bands) {
                for (const int dpi : {96, 144}) {
                    TipKeepClear keep{cursor, std::nullopt};
                    if (bandCase.line) {
                        const TipRect& l = *bandCase.line;
                        // Moves the line from offsets around the cursor to screen coordinates,
                        // which is what KeepClearBand takes. Without a line the band comes from
                        // the cursor alone.
                        keep.line = TipRect{cursor.x + l.left, cursor.y + l.top, cursor.x + l.right,
                                            cursor.y + l.bottom};
                    }
                    const TipRect band = KeepClearBand(keep, bandCase.cursor, dpi);
                    for (const int direction :
                         {kTipBelowRight, kTipBelowLeft, kTipAboveRight, kTipAboveLeft}) {
                        for (const bool balloon : {false, true}) {
                            for (const int shadow : {0, 6}) {
                                for (const auto& [width, height] : sizes) {
                                    // Names the combination in the message of a failing assertion;
                                    // without it a failure in the shared loop body could not be
                                    // traced to its input.
                                    SCOPED_TRACE(testing::Message()
                                                 << monitor.name << " cursor (" << cursor.x << ", "
                                                 << cursor.y << ") " << bandCase.name << " dpi "
                                                 << dpi << " direction " << direction
                                                 << (balloon ? " balloon" : " rectangle")
                                                 << " shadow " << shadow << " size " << width << "x"
                                                 << height);
                                    const TipFrameStyle style{.balloon = balloon,
                                                              .shadowOffsetX = shadow,
                                                              .shadowOffsetY = shadow,
                                                              .dpi = dpi};
                                    const Shown shown =
                                        ShowFor(cursor, direction, style, width, height, a, band);
                                    const TipRect& window = shown.frame.window;
                                    ASSERT_FALSE(Contains(window, cursor.x, cursor.y));
                                    ASSERT_FALSE(RowsOverlap(window, band));
                                    ASSERT_TRUE(Inside(window, a));
                                    ASSERT_LE(shown.contentHeight, height);
                                    if (shown.contentHeight < height) {
                                        // Cut only where neither side holds the whole tip.
                                        ASSERT_GT(height, a.Height() / 2);
                                    }
                                    ++cases;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // Makes sure that no loop was skipped: the product is 5376 combinations of monitor, cursor,
    // band, DPI, direction, shape, shadow and size.
    EXPECT_EQ(cases, 2 * 7 * 4 * 2 * 4 * 2 * 2 * 3);
}

TEST(PlaceTip, TurnsToTheOtherSideOfTheBandWhenTheAskedSideHasNoRoom) {
    const TipRect band{0, 25, 1280, 60};
    // Above the band there are 25 rows for a body of 30, so the tip opens below. Its top is the
    // band's bottom, 60, and not the anchor's 40.
    const TipFrame frame = PlaceTip({100, 40}, kTipAboveRight, 50, 20, {}, kScreen, band);
    EXPECT_EQ(frame.direction, kTipBelowRight);
    EXPECT_EQ(frame.window, (TipRect{100, 60, 164, 90}));
}

TEST(PlaceTip, OpensOnTheSideWithMoreRoomWhenNeitherHoldsTheTip) {
    const TipRect band{0, 300, 1280, 340};
    // The body would be 910 high. Above the band are 300 rows and below it 460, so the tip turns
    // down although it was asked to go up.
    EXPECT_EQ(PlaceTip({100, 320}, kTipAboveRight, 50, 900, {}, kScreen, band).direction,
              kTipBelowRight);
    EXPECT_EQ(ContentHeightRoom({100, 320}, kTipAboveRight, 50, 900, {}, kScreen, band),
              800 - 340 - 10);
    const TipRect low{0, 500, 1280, 540};
    EXPECT_EQ(PlaceTip({100, 520}, kTipBelowRight, 50, 900, {}, kScreen, low).direction,
              kTipAboveRight);
    const TipRect high{0, 200, 1280, 240};
    EXPECT_EQ(PlaceTip({100, 220}, kTipAboveRight, 50, 900, {}, kScreen, high).direction,
              kTipBelowRight);
    // Beyond the 10 pixels of padding and border, the balloon's pointer and the shadow also come
    // off the room: 560 - 10 - 16 - 6 = 528.
    EXPECT_EQ(ContentHeightRoom({100, 220}, kTipAboveRight, 50, 900,
                                {.balloon = true, .shadowOffsetY = 6}, kScreen, high),
              800 - 240 - 10 - 16 - 6);
}

TEST(PlaceTip, ShadowOfAnAboveTipEndsAboveTheBand) {
    const TipRect band{0, 163, 1280, 196};
    const TipFrame frame = PlaceTip({201, 179}, kTipAboveRight, 190, 60,
                                    {.shadowOffsetX = 6, .shadowOffsetY = 6}, kScreen, band);
    // The window includes the shadow, so it is the shadow that ends at the band, and the body ends
    // 6 pixels higher, at 157.
    EXPECT_EQ(frame.window.bottom, 163);
    EXPECT_EQ(frame.window.left, 201);
}

TEST(PlaceTip, SidewaysPushNeverMovesTheTipIntoTheBand) {
    const TipRect band{1200, 380, 1280, 420};
    // A window 1014 wide has no room to the right of x = 1270 and has to give way sideways. Its
    // top must still be the band's bottom, 420, rather than the anchor's 400.
    const TipFrame frame = PlaceTip({1270, 400}, kTipBelowRight, 1000, 20, {}, kScreen, band);
    EXPECT_EQ(frame.window.top, 420);
    EXPECT_GE(frame.window.left, 0);
    EXPECT_LE(frame.window.right, 1280);
}

// The rests reported when the tip covered the line: "looked" at (201, 179) on a line of
// rows 173 to 187, with the default look, and the same word at the top of the screen.
TEST(PlaceTip, DefaultLookNoLongerCoversTheLineOfLooked) {
    const TipFrameStyle look{.shadowOffsetX = 6, .shadowOffsetY = 6};
    const TipKeepClear keep{{201, 179}, TipRect{0, 173, 1280, 188}};
    const TipRect band = KeepClearBand(keep, {32, 32, 16, 16}, 96);
    const TipFrame frame = PlaceTip({201, 179}, kTipAboveRight, 192, 60, look, kScreen, band);
    // The cursor's image starts at 179 - 16 = 163, above the line's 173, so this bound is looser
    // than the band itself.
    EXPECT_LE(frame.window.bottom, 173);
    const TipKeepClear top{{201, 12}, TipRect{0, 6, 1280, 21}};
    const TipRect topBand = KeepClearBand(top, {32, 32, 16, 16}, 96);
    const TipFrame below = PlaceTip({201, 12}, kTipAboveRight, 192, 60, look, kScreen, topBand);
    EXPECT_EQ(below.direction, kTipBelowRight);
    EXPECT_GE(below.window.top, 21);
    // The lower end of the cursor's image, 28, lies below the line's 21 and is the stricter of the
    // two bounds.
    EXPECT_GE(below.window.top, 12 - 16 + 32);
}

TEST(PlaceTip, BalloonPointerEndsAtTheBandNotOnTheWord) {
    const TipRect band{0, 190, 1280, 230};
    const TipFrame frame =
        PlaceTip({100, 200}, kTipBelowRight, 50, 20, {.balloon = true}, kScreen, band);
    // The band moves the window 30 pixels below the anchor. The apex stays in the window's top
    // row, so it points at (100, 230) on the screen and not at the word.
    EXPECT_EQ(frame.window.top, 230);
    EXPECT_EQ(frame.pointer[0], (TipPoint{16, 0}));
}

TEST(ReadableContentWidth, IsAbout600CssPixelsAndAtMostHalfTheWorkArea) {
    EXPECT_EQ(ReadableContentWidth({}, kScreen), 600);
    // At 144 DPI the 600 become 900, but half of 1280 is less, so 640 wins; on the wider monitor
    // below the 900 fit.
    EXPECT_EQ(ReadableContentWidth({.dpi = 144}, kScreen), 640);
    EXPECT_EQ(ReadableContentWidth({.dpi = 144}, {0, 0, 2560, 1440}), 900);
    EXPECT_EQ(ReadableContentWidth({}, {0, 0, 800, 600}), 400);
}

TEST(KeepClearBand, IsTheLineAndTheCursorsImage) {
    const TipRect band =
        KeepClearBand({{201, 179}, TipRect{10, 173, 600, 188}}, {32, 32, 16, 16}, 96);
    // The union of both rectangles: the image covers 163 to 195 and exceeds the line above and
    // below, while the line is the wider one and sets left and right.
    EXPECT_EQ(band, (TipRect{10, 163, 600, 195}));
    const TipRect arrow =
        KeepClearBand({{201, 179}, TipRect{10, 173, 600, 188}}, {32, 32, 0, 0}, 96);
    EXPECT_EQ(arrow, (TipRect{10, 173, 600, 211}));
}

TEST(KeepClearBand, WithoutTheLineIsTwoLinesTallAtTheMonitorsDpi) {
    // Reaches 16 pixels to each side of the point plus the point's own pixel, 84 to 117. At 144
    // DPI the 16 become 24, and a cursor of 64 pixels raises the reach to 32.
    EXPECT_EQ(KeepClearBand({{100, 100}, std::nullopt}, {0, 0, 0, 0}, 96),
              (TipRect{84, 84, 117, 117}));
    EXPECT_EQ(KeepClearBand({{100, 100}, std::nullopt}, {0, 0, 0, 0}, 144),
              (TipRect{76, 76, 125, 125}));
    EXPECT_EQ(KeepClearBand({{100, 100}, std::nullopt}, {64, 64, 32, 32}, 96),
              (TipRect{68, 68, 133, 133}));
}

TEST(KeepClearBand, AlwaysHoldsThePointEvenOutsideTheLine) {
    // The point lies left of the line and far below it, so the band has to stretch beyond the line
    // in both directions.
    const TipRect band = KeepClearBand({{50, 300}, TipRect{100, 100, 200, 120}}, {0, 0, 0, 0}, 96);
    EXPECT_TRUE(Contains(band, 50, 300));
}

}  // namespace
}  // namespace vokabix
