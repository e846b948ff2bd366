#include "tooltip/tip_frame.h"

#include <gtest/gtest.h>

namespace vokabix {

void PrintTo(const TipRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

void PrintTo(const TipPoint& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

namespace {

constexpr TipRect kScreen{0, 0, 1280, 800};

struct PlaceCase {
    const char* name;
    TipPoint anchor;
    int direction;
    bool balloon;
    TipRect workArea;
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
    EXPECT_EQ(below.body, (TipRect{0, 16, 64, 46}));
    EXPECT_EQ(below.content, (TipRect{7, 21, 57, 41}));
    const TipFrame above = PlaceTip({100, 200}, kTipAboveRight, 50, 20, {}, kScreen);
    EXPECT_EQ(above.body, (TipRect{0, 0, 64, 30}));
    EXPECT_EQ(above.content, (TipRect{7, 5, 57, 25}));
}

TEST(PlaceTip, PointerStands16PixelsInFromTheSide) {
    const TipFrame right = PlaceTip({100, 200}, kTipBelowRight, 50, 20, {.balloon = true}, kScreen);
    EXPECT_EQ(right.pointer, (std::array<TipPoint, 3>{{{16, 0}, {16, 16}, {32, 16}}}));
    const TipFrame left = PlaceTip({100, 200}, kTipAboveLeft, 50, 20, {.balloon = true}, kScreen);
    EXPECT_EQ(left.pointer, (std::array<TipPoint, 3>{{{48, 46}, {48, 30}, {32, 30}}}));
}

TEST(PlaceTip, PushedBalloonKeepsItsPointerOnTheBody) {
    const TipFrame frame =
        PlaceTip({70, 100}, kTipBelowRight, 50, 20, {.balloon = true}, {0, 0, 80, 800});
    EXPECT_EQ(frame.window.left, 16);
    EXPECT_EQ(frame.pointer[0], (TipPoint{32, 0}));
    EXPECT_EQ(frame.pointer[2], (TipPoint{48, 16}));
}

TEST(PlaceTip, NarrowBalloonIsWideEnoughForItsPointer) {
    const TipFrame frame = PlaceTip({100, 200}, kTipBelowRight, 4, 20, {.balloon = true}, kScreen);
    EXPECT_EQ(frame.body.Width(), 48);
}

TEST(PlaceTip, ShadowWidensTheWindow) {
    const TipFrame frame = PlaceTip({100, 200}, kTipBelowRight, 50, 20,
                                    {.shadowOffsetX = 6, .shadowOffsetY = 6}, kScreen);
    EXPECT_EQ(frame.window, (TipRect{100, 200, 170, 236}));
    EXPECT_EQ(frame.body, (TipRect{0, 0, 64, 30}));
}

TEST(PlaceTip, FrameScalesWithTheDpi) {
    const TipFrame frame =
        PlaceTip({100, 200}, kTipBelowRight, 50, 20, {.balloon = true, .dpi = 192}, kScreen);
    EXPECT_EQ(frame.body, (TipRect{0, 32, 96, 70}));
    EXPECT_EQ(frame.pointer[0], (TipPoint{32, 0}));
}

TEST(MaxContentWidth, LeavesRoomForPaddingBorderAndShadow) {
    EXPECT_EQ(MaxContentWidth({.shadowOffsetX = 6}, kScreen), 1280 - 14 - 6);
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
    EXPECT_FALSE(InsideOutline(frame, true, 0, 16));
    EXPECT_FALSE(InsideOutline(frame, true, 63, 45));
    EXPECT_TRUE(InsideOutline(frame, true, 5, 16));
    EXPECT_TRUE(InsideOutline(frame, true, 0, 30));
    EXPECT_TRUE(InsideOutline(frame, true, 16, 0));
    EXPECT_TRUE(InsideOutline(frame, true, 20, 8));
    EXPECT_FALSE(InsideOutline(frame, true, 30, 8));
    EXPECT_FALSE(InsideOutline(frame, true, 15, 8));
}

TEST(InnerBody, LiesWhollyInsideTheRoundedOutline) {
    const TipFrame frame = PlaceTip({100, 200}, kTipAboveLeft, 50, 20, {.balloon = true}, kScreen);
    const TipRect inner = InnerBody(frame);
    ASSERT_GT(inner.Width(), 0);
    for (int y = inner.top; y < inner.bottom; ++y) {
        for (int x = inner.left; x < inner.right; ++x) {
            ASSERT_TRUE(InsideOutline(frame, true, x, y)) << x << "," << y;
        }
    }
    EXPECT_FALSE(InsideOutline(frame, true, inner.left - 6, inner.top - 6));
}

}  // namespace
}  // namespace vokabix
