/*
 * Checks how LayoutMarkup places text and icons, using fonts with fixed measures so that each
 * coordinate can be worked out by hand. Most tests pass markup to the fixture's Layout, which
 * parses it, lays it out and turns the result into strings through Describe, so one comparison
 * covers sizes, positions, fonts and links. The tests of heading width, over-wide words and
 * cutting call LayoutMarkup directly, because they need other options or look at single fields of
 * the result. From the expected boxes, a character is half the pixel size wide, one pixel more in
 * bold, and a box is the pixel size plus 4 high.
 */
#include "tooltip/tip_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixed_font_metrics.h"
#include "text/utf8.h"
#include "tooltip/markup_parser.h"

namespace vokabix {
namespace {

std::string Where(const LayoutRect& rect) {
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
           std::to_string(rect.width) + "x" + std::to_string(rect.height);
}

// "'text' 0,0 50x14" for text (size and weight when not the default 10 regular, link
// target), "icon 5 0,0 16x16" for icons, "size 50x14" for the whole.
std::vector<std::string> Describe(const TipLayout& layout) {
    // The size comes first, then the texts, then the icons, each group in the order the layout
    // holds it. An icon is therefore listed after the texts even where it stands to their left.
    std::vector<std::string> lines{std::string("size ") + std::to_string(layout.width) + "x" +
                                   std::to_string(layout.height)};
    for (const TextBox& box : layout.texts) {
        std::string line = std::string("'") + Utf16ToUtf8(box.text) + "' " + Where(box.rect);
        // 10 is the defaultFontSize that Layout passes. At another dpi the scaled size differs
        // from 10 and is printed even for unstyled text, such as 20px at 192 dpi.
        if (box.font.pixelSize != 10) {
            line += " ";
            line += std::to_string(box.font.pixelSize);
            line += "px";
        }
        if (box.font.bold) {
            line += " bold";
        }
        if (box.font.underline) {
            line += " underline";
        }
        if (!box.href.empty()) {
            line += " -> " + Utf16ToUtf8(box.href);
        }
        lines.push_back(line);
    }
    for (const IconBox& icon : layout.icons) {
        lines.push_back(std::string("icon ") + std::to_string(icon.handle) + " " +
                        Where(icon.rect));
    }
    return lines;
}

class LayoutMarkupTest : public testing::Test {
protected:
    // Selectors are registered with their leading dot, while the markup names the class without
    // it, as in class=big.
    LayoutMarkupTest() {
        styles_.SetClass(u".big", u"font-size: 20px");
        styles_.SetClass(u".small", u"font-size: 6px");
    }

    // A maxWidth of 0 sets no limit: tests that leave it out expect their lines unwrapped. At 96
    // dpi sizes stay as written, and 192 doubles them.
    std::vector<std::string> Layout(const char* markup, int maxWidth = 0, int dpi = 96) {
        const std::vector<MarkupNode> nodes = ParseMarkup(Utf8ToUtf16(markup));
        return Describe(LayoutMarkup(nodes, styles_, metrics_,
                                     {.maxWidth = maxWidth, .defaultFontSize = 10, .dpi = dpi}));
    }

    StyleSheet styles_;
    FixedFontMetrics metrics_;
};

using Lines = std::vector<std::string>;

TEST_F(LayoutMarkupTest, OneLineIsOneBox) {
    EXPECT_EQ(Layout("hello world"), (Lines{"size 55x14", "'hello world' 0,0 55x14"}));
}

// The tallest font sets the line: the big A is 24 high, the others 14, so they start at y 10 and
// all end at 24. The space after the bold b is regular text and gets a box of its own, since a box
// holds one style.
TEST_F(LayoutMarkupTest, StylesSplitBoxesAndShareTheBaseline) {
    EXPECT_EQ(Layout("<span class=big>A</span><b>b</b> <a href=u>c</a>"),
              (Lines{"size 26x24", "'A' 0,0 10x24 20px", "'b' 10,10 6x14 bold", "' ' 16,10 5x14",
                     "'c' 21,10 5x14 underline -> u"}));
}

TEST_F(LayoutMarkupTest, UnknownClassKeepsTheSurroundingSize) {
    EXPECT_EQ(Layout("<span class=big><span class=nothing>A</span></span>"),
              (Lines{"size 10x24", "'A' 0,0 10x24 20px"}));
}

// Here b starts at 14 + 1 = 15 and ends at 29, and the gap of 3 puts c at 32, so the whole is 32 +
// 14 = 46 high.
TEST_F(LayoutMarkupTest, PlainBreakLeavesOnePixelAndBreakThreeLeavesThree) {
    EXPECT_EQ(Layout("a<br>b<br=3>c"),
              (Lines{"size 5x46", "'a' 0,0 5x14", "'b' 0,15 5x14", "'c' 0,32 5x14"}));
}

// CR LF counts as one break, not two: b is at 15, the same place a single br gives.
TEST_F(LayoutMarkupTest, LineFeedBreaksLikeBr) {
    EXPECT_EQ(Layout("a\r\nb"), (Lines{"size 5x29", "'a' 0,0 5x14", "'b' 0,15 5x14"}));
    EXPECT_EQ(Layout("<b>a</b>\nb"), (Lines{"size 6x29", "'a' 0,0 6x14 bold", "'b' 0,15 5x14"}));
}

// The first break leads to y 15. The empty line takes the 24 pixels of the big font in force at
// its break, and one more pixel of gap puts b at 15 + 24 + 1 = 40.
TEST_F(LayoutMarkupTest, EmptyLineHasTheHeightOfItsFont) {
    EXPECT_EQ(Layout("a<br><span class=big><br></span>b"),
              (Lines{"size 5x54", "'a' 0,0 5x14", "'b' 0,40 5x14"}));
}

TEST_F(LayoutMarkupTest, TrailingBreakAddsNothing) {
    EXPECT_EQ(Layout("a<br=3>"), (Lines{"size 5x14", "'a' 0,0 5x14"}));
}

// "aaa bbb" takes 35 of the 40 pixels and " ccc" would make it 55. A wrapped line follows without
// the one-pixel gap of a written break, so ccc is at 14, not 15.
TEST_F(LayoutMarkupTest, WrapsAtSpacesDroppingTheSpaceAtTheBreak) {
    EXPECT_EQ(Layout("aaa bbb ccc", 40),
              (Lines{"size 35x28", "'aaa bbb' 0,0 35x14", "'ccc' 0,14 15x14"}));
}

// Four characters take 20 of the 22 pixels and a fifth would need 25, so the word is cut into
// pieces of four. It starts on a new line and does not fill up the line of the x.
TEST_F(LayoutMarkupTest, WordWiderThanTheLineIsBroken) {
    EXPECT_EQ(Layout("x abcdefghij", 22), (Lines{"size 20x56", "'x' 0,0 5x14", "'abcd' 0,14 20x14",
                                                 "'efgh' 0,28 20x14", "'ij' 0,42 10x14"}));
}

// Each emoji is two UTF-16 units of 5 pixels. Three units would fit in 15, but that would split
// the second pair, so each line takes one emoji of 10.
TEST_F(LayoutMarkupTest, BrokenWordKeepsSurrogatePairsWhole) {
    EXPECT_EQ(Layout("😀😀😀", 15),
              (Lines{"size 10x42", "'😀' 0,0 10x14", "'😀' 0,14 10x14", "'😀' 0,28 10x14"}));
}

// "aaaa b" is 30 wide and would fit in 35, but the bold cd adds 12. As no space separates b from
// cd, both move down together.
TEST_F(LayoutMarkupTest, WordChangingStyleInTheMiddleWrapsAsAWhole) {
    EXPECT_EQ(Layout("aaaa b<b>cd</b>", 35),
              (Lines{"size 20x28", "'aaaa' 0,0 20x14", "'b' 0,14 5x14", "'cd' 5,14 12x14 bold"}));
}

TEST_F(LayoutMarkupTest, IconSitsOnTheBaseline) {
    EXPECT_EQ(Layout("<icon handle=5 width=16 height=16>x"),
              (Lines{"size 21x20", "'x' 16,6 5x14", "icon 5 0,0 16x16"}));
}

// The icon cell is the tallest: 16 + 1 + 14 = 31. The first cell is 29 high and moves down by (31
// - 29) / 2 = 1. The last column starts at 10 + 7 = 17, and x is centred in its 16 pixels at 17 +
// 5 = 22, the half pixel being dropped.
TEST_F(LayoutMarkupTest, TableCellsSideBySideWithWidthAlignAndMiddle) {
    EXPECT_EQ(Layout("<table><tr><td>ab<br>cd</td><td width=7></td><td align=center>"
                     "<icon handle=1 width=16 height=16><br>x</td></tr></table>"),
              (Lines{"size 33x31", "'ab' 0,1 10x14", "'cd' 0,16 10x14", "'x' 22,17 5x14",
                     "icon 1 17,0 16x16"}));
}

// The widest cell, ccc with 15, sets the first column for both rows. The second row is not closed
// in the markup and still counts.
TEST_F(LayoutMarkupTest, RowsShareColumnWidths) {
    EXPECT_EQ(Layout("<table><tr><td>a</td><td>b</td></tr><tr><td>ccc</td><td>d</td></table>"),
              (Lines{"size 20x28", "'a' 0,0 5x14", "'b' 15,0 5x14", "'ccc' 0,14 15x14",
                     "'d' 15,14 5x14"}));
}

TEST_F(LayoutMarkupTest, RightAlignedCell) {
    EXPECT_EQ(Layout("<table><tr><td align=right width=20>ab</td></tr></table>"),
              (Lines{"size 20x14", "'ab' 10,0 10x14"}));
}

// Unwrapped, the columns need 55 + 10 = 65. The dd column keeps its 10 and the first shrinks to
// 30, too narrow for the 35 of "aaa bbb", so each word gets a line. dd is centred in the 42 pixels
// at 14.
TEST_F(LayoutMarkupTest, WideTableShrinksItsFlexibleColumns) {
    EXPECT_EQ(Layout("<table><tr><td>aaa bbb ccc</td><td>dd</td></tr></table>", 40),
              (Lines{"size 40x42", "'aaa' 0,0 15x14", "'bbb' 0,14 15x14", "'ccc' 0,28 15x14",
                     "'dd' 30,14 10x14"}));
}

TEST_F(LayoutMarkupTest, TableStandsOnLinesOfItsOwn) {
    EXPECT_EQ(Layout("a<table><tr><td>b</td></tr></table>c"),
              (Lines{"size 5x42", "'a' 0,0 5x14", "'b' 0,14 5x14", "'c' 0,28 5x14"}));
}

TEST_F(LayoutMarkupTest, TableInheritsTheStyleAroundIt) {
    EXPECT_EQ(Layout("<b><table><tr><td>b</td></tr></table></b>"),
              (Lines{"size 6x14", "'b' 0,0 6x14 bold"}));
}

// The tags are left open on purpose, so the parser has to close 40 levels at the end of the input.
// A table adds no margin of its own, so the text stays at 0,0.
TEST_F(LayoutMarkupTest, DeeplyNestedTablesLayOutTheirText) {
    std::string markup;
    for (int i = 0; i < 40; ++i) {
        markup += "<table><tr><td>";
    }
    markup += "deep";
    EXPECT_EQ(Layout(markup.c_str()), (Lines{"size 20x14", "'deep' 0,0 20x14"}));
}

// At 192 dpi fonts, the break gap, the column width and the icon all double: B starts at 24 + 6 =
// 30, and the icon at 20 + 14 = 34 across and (74 - 32) / 2 = 21 down.
TEST_F(LayoutMarkupTest, EverySizeScalesWithTheDpi) {
    const char* markup =
        "<table><tr><td>a<br=3><span class=big>B</span></td><td width=7></td>"
        "<td><icon handle=1 width=16 height=16></td></tr></table>";
    EXPECT_EQ(Layout(markup, 0, 96),
              (Lines{"size 33x41", "'a' 0,0 5x14", "'B' 0,17 10x24 20px", "icon 1 17,12 16x16"}));
    EXPECT_EQ(Layout(markup, 0, 192), (Lines{"size 66x74", "'a' 0,0 10x24 20px",
                                             "'B' 0,30 20x44 40px", "icon 1 34,21 32x32"}));
}

// The translation's shape: headword, break, lines; a spacer; the icon with the counter.
std::string Article(const std::string& headword, int lines) {
    std::string markup = "<table><tr><td><b>" + headword + "</b><br=3>";
    for (int i = 0; i < lines; ++i) {
        markup += "line " + std::to_string(i) + "\n";
    }
    return markup +
           "</td><td width=7></td><td align=center><icon handle=5 width=16 "
           "height=16><br>1/2</td></tr></table>";
}

// The body lines keep to maxWidth, but the heading may widen the content up to headingWidth: 90 +
// 7 + 16 = 113 passes under 200. With a limit of 60 the headword has to wrap.
TEST_F(LayoutMarkupTest, HeadingLineWidensTheContentUpToItsLimit) {
    const std::vector<MarkupNode> nodes = ParseMarkup(Utf8ToUtf16(Article("a long headword", 2)));
    // The bold headword is 15 units of 6 pixels; a column of 7 and one of 16 beside it.
    const TipLayout wide = LayoutMarkup(
        nodes, styles_, metrics_, {.maxWidth = 40, .headingWidth = 200, .defaultFontSize = 10});
    EXPECT_EQ(wide.width, 90 + 7 + 16);
    EXPECT_EQ(wide.texts.front().rect.width, 90);
    const TipLayout limited = LayoutMarkup(
        nodes, styles_, metrics_, {.maxWidth = 40, .headingWidth = 60, .defaultFontSize = 10});
    EXPECT_LE(limited.width, 60);
}

TEST_F(LayoutMarkupTest, WordWiderThanATableCellIsBroken) {
    const std::vector<MarkupNode> nodes = ParseMarkup(
        u"<table><tr><td>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa</td><td>b</td></tr></table>");
    const TipLayout layout =
        LayoutMarkup(nodes, styles_, metrics_, {.maxWidth = 100, .defaultFontSize = 10});
    EXPECT_LE(layout.width, 100);
    EXPECT_GT(layout.texts.size(), 2u);
    for (const TextBox& box : layout.texts) {
        EXPECT_LE(box.rect.x + box.rect.width, 100);
    }
}

TEST_F(LayoutMarkupTest, TallContentIsCutAtALineAndEndsWithTheNotice) {
    const std::vector<MarkupNode> nodes = ParseMarkup(Utf8ToUtf16(Article("take", 100)));
    const LayoutOptions options{
        .maxWidth = 300, .maxHeight = 150, .cutNotice = u"goes on", .defaultFontSize = 10};
    const TipLayout layout = LayoutMarkup(nodes, styles_, metrics_, options);
    EXPECT_TRUE(layout.cut);
    EXPECT_LE(layout.height, 150);
    EXPECT_EQ(Utf16ToUtf8(layout.texts.back().text), "goes on");
    // take and its gap of 3, then lines of 14 with 1 between, down to 150 less the notice
    // (14) and its gap (3): line 6 ends at 121, line 7 would end at 136.
    const TextBox& last = layout.texts[layout.texts.size() - 3];
    EXPECT_EQ(Utf16ToUtf8(last.text), "line 6");
    EXPECT_EQ(layout.texts.back().rect.y, last.rect.y + last.rect.height + 3);
    // The icon and the counter stay in view, centred beside what is left.
    ASSERT_EQ(layout.icons.size(), 1u);
    EXPECT_LT(layout.icons.front().rect.y + 16, layout.texts.back().rect.y);
    EXPECT_EQ(Utf16ToUtf8(layout.texts[layout.texts.size() - 2].text), "1/2");
}

TEST_F(LayoutMarkupTest, ContentThatFitsIsNotCut) {
    const std::vector<MarkupNode> nodes = ParseMarkup(Utf8ToUtf16(Article("take", 3)));
    const TipLayout layout = LayoutMarkup(
        nodes, styles_, metrics_,
        {.maxWidth = 300, .maxHeight = 500, .cutNotice = u"goes on", .defaultFontSize = 10});
    EXPECT_FALSE(layout.cut);
    EXPECT_EQ(Utf16ToUtf8(layout.texts.back().text), "1/2");
}

// Without texts and icons only the size line is left, and it has no font height in it.
TEST_F(LayoutMarkupTest, NothingGivesAnEmptyLayout) {
    EXPECT_EQ(Layout(""), (Lines{"size 0x0"}));
}

}  // namespace
}  // namespace vokabix
