/*
 * Tests how a tip is sized and placed around the line being read, with fixed font metrics and a
 * screen of 1280 by 800. The fixture's helper builds the place, calls PlanTip and checks the rules
 * that hold for every plan here, then returns the plan for the test's own checks. The memory of
 * the line's side lives in the fixture and is handed to each plan, so an earlier plan in a test
 * can decide whether a later one opens above or below. A test that wants independent plans must
 * reset it in between.
 */
#include "tooltip/tip_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixed_font_metrics.h"
#include "text/utf8.h"
#include "tooltip/markup_parser.h"
#include "tooltip/study_mark.h"

namespace vokabix {
namespace {

constexpr TipRect kScreen{0, 0, 1280, 800};
constexpr CursorImage kIBeam{32, 32, 16, 16};

std::vector<MarkupNode> Article(const std::string& headword, int lines) {
    std::string markup = "<b>" + headword + "</b><br=3>";
    for (int i = 0; i < lines; ++i) {
        markup += "line " + std::to_string(i) + "<br>";
    }
    return ParseMarkup(Utf8ToUtf16(markup));
}

TipLook LightShadowRectangle() {
    TipLook look;
    // A hard shadow with an offset of 6 and no soft edge makes the window exactly 6 wider than the
    // body at 96 DPI, which a test below counts on.
    look.shadow = {6, 6, 25, false, 0, 0};
    return look;
}

class TipPlanTest : public testing::Test {
protected:
    // Plans one tip and checks what must hold whatever the article, direction or DPI. The failures
    // are EXPECTs, so the plan is still returned and the caller's own checks run too.
    TipPlan Plan(const std::vector<MarkupNode>& nodes, int direction, const TipKeepClear& keep,
                 int dpi = 96, const TipLook& look = LightShadowRectangle(),
                 const TipRect& workArea = kScreen, bool studyMark = false) {
        const TipPlace place{keep.point, keep, workArea, dpi, kIBeam, studyMark};
        const TipPlan plan = PlanTip(nodes, styles_, metrics_, look, direction, place, lineSide_);
        const TipRect band = KeepClearBand(keep, kIBeam, dpi);
        EXPECT_FALSE(Contains(plan.frame.window, keep.point.x, keep.point.y));
        // The window must lie wholly above or wholly below the band; touching its edge is allowed.
        EXPECT_TRUE(plan.frame.window.bottom <= band.top || plan.frame.window.top >= band.bottom);
        EXPECT_GE(plan.frame.window.top, workArea.top);
        EXPECT_LE(plan.frame.window.bottom, workArea.bottom);
        EXPECT_GE(plan.frame.window.left, workArea.left);
        EXPECT_LE(plan.frame.window.right, workArea.right);
        // The text layout knows nothing of the study mark, so the mark's room is added to the
        // width alone and the height stays that of the text.
        EXPECT_EQ(plan.frame.content.Width(),
                  plan.layout.width + (studyMark ? StudyMarkRoom(dpi) : 0));
        EXPECT_EQ(plan.frame.content.Height(), plan.layout.height);
        return plan;
    }

    StyleSheet styles_;
    FixedFontMetrics metrics_;
    // New for each test, as googletest builds a new fixture, but kept between the plans of one
    // test.
    LineSideMemory lineSide_;
};

TEST(LookAtDpi, ScalesTheShadowAndTheBorderAndKeepsTheRest) {
    TipLook look;
    look.balloon = true;
    look.shadow = {6, 4, 50, true, 3, 2};
    look.borderColor = 0x123456;
    look.fill.colors = {1, 2, 3};
    // 144 DPI is one and a half times 96: an offset of 6 becomes 9, and a soft edge of 3 becomes
    // 4.5 and rounds up to 5. Darkness, flags and colors are not lengths and must come through
    // unchanged.
    const TipLook scaled = LookAtDpi(look, 144);
    EXPECT_EQ(scaled.shadow.offsetX, 9);
    EXPECT_EQ(scaled.shadow.offsetY, 6);
    EXPECT_EQ(scaled.shadow.softEdgeX, 5);
    EXPECT_EQ(scaled.shadow.softEdgeY, 3);
    EXPECT_EQ(scaled.shadow.darknessPercent, 50);
    EXPECT_TRUE(scaled.shadow.gradient);
    EXPECT_EQ(scaled.borderWidth, 2);
    EXPECT_EQ(scaled.borderHeight, 2);
    EXPECT_TRUE(scaled.balloon);
    EXPECT_EQ(scaled.borderColor, 0x123456u);
    EXPECT_EQ(scaled.fill.colors, look.fill.colors);
}

struct LineCase {
    const char* name;
    TipRect line;
    int direction;
    int dpi;
    bool expectedBelow;
};

// Reading along one line with short and tall articles mixed: every tip opens on the first
// one's side, and one taller than that side's room is cut there with the notice.
TEST_F(TipPlanTest, EveryTipOfALineOpensOnTheFirstOnesSide) {
    // The edge cases leave too little room on the side asked for: 6 pixels above the line at the
    // top, 15 below the one at the bottom. There the tip must open on the other side.
    const LineCase cases[] = {
        {"middle, asked above", {20, 350, 1200, 365}, kTipAboveRight, 96, false},
        {"middle, asked below", {20, 350, 1200, 365}, kTipBelowLeft, 96, true},
        {"top edge, asked above", {20, 6, 1200, 21}, kTipAboveRight, 96, true},
        {"bottom edge, asked below", {20, 770, 1200, 785}, kTipBelowRight, 96, false},
        {"middle at 144 DPI", {20, 340, 1200, 364}, kTipAboveLeft, 144, false},
    };
    // A short article comes first and settles the side; the tall ones after it must stay there and
    // be cut rather than change over.
    const int lines[] = {2, 60, 1, 12, 80, 3};
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the side chosen in the previous case could carry over into this one.
        lineSide_.Forget();
        int x = 40;
        for (const int count : lines) {
            SCOPED_TRACE(testing::Message() << count << " lines");
            const TipKeepClear keep{{x, (c.line.top + c.line.bottom) / 2}, c.line};
            const std::vector<MarkupNode> article = Article("take", count);
            const TipPlan plan = Plan(article, c.direction, keep, c.dpi);
            EXPECT_EQ(TipOpensBelow(plan.frame.direction), c.expectedBelow);
            // Laid out with only the font size and DPI given, this is the full height against
            // which a cut shows.
            const TipLayout whole =
                LayoutMarkup(article, styles_, metrics_, {.defaultFontSize = 12, .dpi = c.dpi});
            EXPECT_EQ(plan.layout.cut, plan.layout.height < whole.height);
            if (plan.layout.cut) {
                // The notice has to be the last text of the layout, after whatever still fitted.
                EXPECT_EQ(Utf16ToUtf8(plan.layout.texts.back().text),
                          "\u2026 продолжение статьи не поместилось");
            }
            // Moves the anchor along the same line, from 40 to 490 over the six articles, as when
            // reading word by word.
            x += 90;
        }
    }
}

TEST_F(TipPlanTest, ANewLineChoosesAsTheDirectionAsks) {
    const TipKeepClear top{{40, 12}, TipRect{20, 6, 1200, 21}};
    EXPECT_TRUE(TipOpensBelow(Plan(Article("old", 2), kTipAboveRight, top).frame.direction));
    // The memory is deliberately not cleared here: the tip of the top line was forced below, and
    // this new line must still get the side above that was asked for.
    const TipKeepClear middle{{40, 356}, TipRect{20, 350, 1200, 365}};
    EXPECT_FALSE(TipOpensBelow(Plan(Article("man", 2), kTipAboveRight, middle).frame.direction));
}

TEST_F(TipPlanTest, AShortArticleIsLaidOutOnceAndNotCut) {
    const TipKeepClear keep{{400, 356}, TipRect{20, 350, 1200, 365}};
    const std::vector<MarkupNode> article = Article("boat", 3);
    const TipPlan plan = Plan(article, kTipBelowRight, keep);
    const TipLayout whole = LayoutMarkup(article, styles_, metrics_, {.defaultFontSize = 12});
    EXPECT_FALSE(plan.layout.cut);
    EXPECT_EQ(plan.layout.height, whole.height);
    EXPECT_EQ(plan.frame.direction, kTipBelowRight);
    // The shadow is scaled into the frame: the window is the body and the shadow's offset.
    EXPECT_EQ(plan.frame.window.Width(), plan.frame.body.Width() + 6);
    EXPECT_FALSE(plan.coversWorkArea);
}

TEST_F(TipPlanTest, NearTheRightEdgeTheTipTurnsLeftOfTheAnchor) {
    // Only 10 pixels are left between the anchor at 1270 and the screen's right edge at 1280, so a
    // tip opening to the right cannot fit.
    const TipKeepClear keep{{1270, 356}, TipRect{20, 350, 1275, 365}};
    const TipPlan plan = Plan(Article("net", 2), kTipBelowRight, keep);
    // The body is given relative to the window, so the window's left edge is added to get a screen
    // position.
    EXPECT_LE(plan.frame.window.left + plan.frame.body.right, 1270);
    EXPECT_EQ(plan.frame.direction, kTipBelowLeft);
}

// The study mark's room widens the content beside the text at every DPI, also where the
// tip has to turn at the screen's edge.
TEST_F(TipPlanTest, TheStudyMarkWidensTheContentBesideTheText) {
    for (const int dpi : {96, 144}) {
        // The first anchor has room on its right; the second makes the tip turn left, where the
        // added width must not push it off the screen.
        for (const int anchorX : {400, 1270}) {
            SCOPED_TRACE("dpi " + std::to_string(dpi) + " x " + std::to_string(anchorX));
            const TipKeepClear keep{{anchorX, 356}, TipRect{20, 350, 1275, 365}};
            const std::vector<MarkupNode> article = Article("boat", 3);
            const TipPlan plain = Plan(article, kTipBelowRight, keep, dpi);
            // The marked tip must choose its side afresh, as the plain one did, or the two widths
            // would not be compared under the same conditions.
            lineSide_ = {};
            const TipPlan marked =
                Plan(article, kTipBelowRight, keep, dpi, LightShadowRectangle(), kScreen, true);
            EXPECT_EQ(marked.layout.width, plain.layout.width);
            EXPECT_EQ(marked.frame.window.Width(), plain.frame.window.Width() + StudyMarkRoom(dpi));
            lineSide_ = {};
        }
    }
}

}  // namespace
}  // namespace vokabix
