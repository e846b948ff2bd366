/*
 * Tests ReadBrowserDocument against a fake browser built from word units on a one-line character
 * grid. The reader asks a FakeDocument for the element at a point; a frame leads to a further
 * FakeDocument with its own screen origin, and otherwise a FakeRange is placed at the point and
 * moved over word bounds. The documents of one test note the queried points in one shared list, so
 * a test can check the path taken through the frames.
 */
#include "capture/browser_reader.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "hooklib/text_layout_fakes.h"

namespace vokabix {
namespace {

using hook::GridLayout;
using hook::ScreenPoint;

struct Page;

struct FrameData {
    HtmlBox box;  // in the page's client coordinates
    // Where the frame's content starts on the screen. It is set independently of box, so a test
    // must keep the two consistent with kWindowOrigin when the shift matters.
    ScreenPoint screenOrigin;
    const Page* content = nullptr;  // null: the frame refuses its window
    std::u16string tag = u"IFRAME";
};

// A page: word units in one grid line from its client origin, and frames over it.
struct Page {
    // A unit includes the space after its word, so "jumps " is one unit of six columns.
    std::vector<std::u16string> units;
    std::vector<FrameData> frames;
    bool refuseRange = false;
};

// A text range over one page's line, held as two indexes with start_ never after end_. It refers
// to the page and to its document's layout without owning them, so it must not outlive that
// document.
class FakeRange final : public HtmlTextRange {
public:
    FakeRange(const Page& page, const GridLayout& layout)
        : page_(page), layout_(layout), bounds_(hook::BoundsOf(page.units)) {}

    std::unique_ptr<hook::WordRange> Duplicate() override {
        // The copy has its own two ends, so moving it leaves this range where it was.
        return std::make_unique<FakeRange>(*this);
    }
    std::optional<std::int32_t> MoveStart(std::int32_t units) override {
        const std::int32_t moved = hook::MoveOverBounds(bounds_, start_, units);
        // A start moved past the end takes the end along, which keeps the length in Text() from
        // going negative.
        end_ = std::max(start_, end_);
        return moved;
    }
    std::optional<std::int32_t> MoveEnd(std::int32_t units) override {
        const std::int32_t moved = hook::MoveOverBounds(bounds_, end_, units);
        start_ = std::min(start_, end_);
        return moved;
    }
    std::optional<std::u16string> Text() override {
        return layout_.Text().substr(start_, end_ - start_);
    }
    bool MoveToPoint(ScreenPoint point) override {
        // Only the height is checked. A point far to the right of the text is still accepted, so
        // rejecting it is left to the reader.
        if (page_.refuseRange || point.y < 0 || point.y >= GridLayout::kHeight) {
            return false;
        }
        start_ = end_ = layout_.IndexAt(point);
        return true;
    }
    bool ExpandToWord() override {
        if (start_ < bounds_.back()) {
            // The first bound beyond start_ ends the word and the one before it begins it. With
            // bounds 0, 6, 10 and a start of 7 the range becomes 6 to 10; at the end of the text
            // it stays as it is.
            const auto after = std::upper_bound(bounds_.begin(), bounds_.end(), start_);
            start_ = *(after - 1);
            end_ = *after;
        }
        return true;
    }
    std::optional<HtmlBox> Box() override {
        // Both ends lie on the grid's only line, so the difference in x is the width and the start
        // alone gives the height.
        const hook::CharPlace from = layout_.PlaceOf(start_);
        const hook::CharPlace to = layout_.PlaceOf(end_);
        return HtmlBox{from.x, from.top, to.x - from.x, from.bottom - from.top};
    }

private:
    const Page& page_;
    const GridLayout& layout_;
    std::vector<std::int32_t> bounds_;
    std::int32_t start_ = 0;
    std::int32_t end_ = 0;
};

class FakeElement final : public HtmlElement {
public:
    FakeElement(std::u16string tag, const FrameData* frame, std::vector<ScreenPoint>& asked)
        : tag_(std::move(tag)), frame_(frame), asked_(asked) {}

    std::u16string TagName() override { return tag_; }
    std::optional<HtmlFrame> Frame() override;

private:
    std::u16string tag_;
    // Null for an ordinary element; otherwise it points into the page's frames.
    const FrameData* frame_;
    std::vector<ScreenPoint>& asked_;
};

class FakeDocument final : public HtmlDocument {
public:
    FakeDocument(const Page& page, std::vector<ScreenPoint>& asked)
        : page_(page),
          layout_(std::accumulate(page.units.begin(), page.units.end(), std::u16string())),
          asked_(asked) {}

    std::unique_ptr<HtmlElement> ElementFromPoint(ScreenPoint point) override {
        asked_.push_back(point);
        for (const FrameData& frame : page_.frames) {
            const HtmlBox& b = frame.box;
            // The right and bottom edges are outside the box, and where frames overlap the first
            // in the list wins.
            if (b.left <= point.x && point.x < b.left + b.width && b.top <= point.y &&
                point.y < b.top + b.height) {
                return std::make_unique<FakeElement>(frame.tag, &frame, asked_);
            }
        }
        return std::make_unique<FakeElement>(u"P", nullptr, asked_);
    }
    std::unique_ptr<HtmlTextRange> CreateBodyTextRange() override {
        return std::make_unique<FakeRange>(page_, layout_);
    }

private:
    const Page& page_;
    GridLayout layout_;
    std::vector<ScreenPoint>& asked_;
};

// Defined down here because it creates a FakeDocument, which must be complete by then. The inner
// document gets the same list of asked points as the outer one.
std::optional<HtmlFrame> FakeElement::Frame() {
    if (!frame_ || !frame_->content) {
        return std::nullopt;
    }
    return HtmlFrame{frame_->screenOrigin,
                     std::make_unique<FakeDocument>(*frame_->content, asked_)};
}

// The top document's client area sits at (200, 250) on the screen.
constexpr ScreenPoint kWindowOrigin{200, 250};

class BrowserReader : public testing::Test {
protected:
    // Passes the same point in client and in screen coordinates, as the reader takes both. The
    // result holds its own text, so a temporary page will do.
    std::optional<CaptureRequest> ReadAt(const Page& page, ScreenPoint client) {
        const ScreenPoint screen{client.x + kWindowOrigin.x, client.y + kWindowOrigin.y};
        return ReadBrowserDocument(std::make_unique<FakeDocument>(page, asked_), client, screen);
    }

    // A point 3 pixels into the column, clear of its left edge, and 5 down in the line.
    static ScreenPoint Cell(std::int32_t column) { return {column * GridLayout::kWidth + 3, 5}; }

    std::vector<ScreenPoint> asked_;
};

const Page kFox{
    {u"The ", u"quick ", u"brown ", u"fox ", u"jumps ", u"over ", u"the ", u"lazy ", u"dog"}};

TEST_F(BrowserReader, WordWithFourNeighboursOnEachSide) {
    // Column 21 is in "jumps ", which covers 20 to 26. Four units stand on either side of it, so
    // the whole line is returned without padding.
    const std::optional<CaptureRequest> request = ReadAt(kFox, Cell(21));

    ASSERT_TRUE(request);
    EXPECT_EQ(request->text, u"The quick brown fox jumps over the lazy dog");
    EXPECT_EQ(request->start, 20);
    EXPECT_EQ(request->end, 26);
}

TEST_F(BrowserReader, WordsBoxIsToldOnTheScreenInsideFramesToo) {
    std::optional<TipRect> box;
    ASSERT_TRUE(ReadBrowserDocument(std::make_unique<FakeDocument>(kFox, asked_), Cell(21),
                                    {Cell(21).x + kWindowOrigin.x, Cell(21).y + kWindowOrigin.y},
                                    &box));
    // "jumps " covers columns 20 to 25 of the grid's only line.
    EXPECT_EQ(box, (TipRect{kWindowOrigin.x + 20 * GridLayout::kWidth, kWindowOrigin.y,
                            kWindowOrigin.x + 26 * GridLayout::kWidth,
                            kWindowOrigin.y + GridLayout::kHeight}));

    const Page kInnerPage{{u"inner ", u"frame ", u"words"}};
    const Page top{{u"outer ", u"text"}, {{{100, 0, 300, 100}, {300, 250}, &kInnerPage}}};
    // This is x 159 in the top page and 359 on the screen; less the frame's origin of 300 it is
    // 59, inside "frame ".
    const ScreenPoint client{100 + 8 * 7 + 3, 5};
    ASSERT_TRUE(ReadBrowserDocument(std::make_unique<FakeDocument>(top, asked_), client,
                                    {client.x + kWindowOrigin.x, client.y + kWindowOrigin.y},
                                    &box));
    // "frame " covers columns 6 to 11 of the frame, whose content starts at x 300.
    EXPECT_EQ(box, (TipRect{300 + 6 * GridLayout::kWidth, 250, 300 + 12 * GridLayout::kWidth,
                            250 + GridLayout::kHeight}));
}

TEST_F(BrowserReader, MissingNeighboursBecomeSpaces) {
    const std::optional<CaptureRequest> request = ReadAt(Page{{u"alpha ", u"beta"}}, Cell(1));

    ASSERT_TRUE(request);
    // Four spaces stand for the four missing words on the left. On the right "beta" is there, so
    // three are missing; the word with its space runs from 4 to 10.
    EXPECT_EQ(request->text, u"    alpha beta   ");
    EXPECT_EQ(request->start, 4);
    EXPECT_EQ(request->end, 10);
}

TEST_F(BrowserReader, PointOutsideTheWordBoxGivesNothing) {
    // The text has only 10 columns. The fake range accepts the point all the same, so it is the
    // word's box that must rule it out.
    EXPECT_FALSE(ReadAt(Page{{u"alpha ", u"beta"}}, Cell(30)));
}

TEST_F(BrowserReader, RefusedTextRangeGivesNothing) {
    Page page = kFox;
    page.refuseRange = true;

    EXPECT_FALSE(ReadAt(page, Cell(21)));
}

TEST_F(BrowserReader, MissingDocumentGivesNothing) {
    EXPECT_FALSE(ReadBrowserDocument(nullptr, Cell(1), Cell(1)));
}

const Page kInner{{u"inner ", u"frame ", u"words"}};

TEST_F(BrowserReader, FrameIsReadFromItsOwnDocumentAtTheShiftedPoint) {
    // The frame's window shows its content 100 pixels right of the top window's origin.
    const Page top{{u"outer ", u"text"}, {{{100, 0, 300, 100}, {300, 250}, &kInner}}};

    const std::optional<CaptureRequest> request = ReadAt(top, {100 + 8 * 7 + 3, 5});

    ASSERT_TRUE(request);
    // One neighbour on each side leaves three missing on each. The word therefore starts at 9,
    // after three spaces and the six units of "inner ".
    EXPECT_EQ(request->text, u"   inner frame words   ");
    EXPECT_EQ(request->start, 9);
    EXPECT_EQ(request->end, 15);
    // The outer document is asked at 159 and the inner one at 59: 159 + 200 on the screen, less
    // 300.
    EXPECT_EQ(asked_, (std::vector<ScreenPoint>{{159, 5}, {59, 5}}));
}

TEST_F(BrowserReader, FramesInFramesAreFollowed) {
    // Both frames have the screen origin 300, so the point is shifted once, from 103 to 3, and
    // stays at 3 in the inner document.
    const Page middle{{u"middle"}, {{{0, 0, 50, 50}, {300, 250}, &kInner, u"FRAME"}}};
    const Page top{{u"outer"}, {{{100, 0, 300, 100}, {300, 250}, &middle, u"FRAME"}}};

    const std::optional<CaptureRequest> request = ReadAt(top, {100 + 3, 5});

    ASSERT_TRUE(request);
    EXPECT_EQ(request->text, u"    inner frame words  ");
}

TEST_F(BrowserReader, OnlyUpperCaseFrameTagsAreFrames) {
    const Page top{{u"outer ", u"text"}, {{{0, 0, 300, 100}, {200, 250}, &kInner, u"iframe"}}};

    const std::optional<CaptureRequest> request = ReadAt(top, Cell(1));

    ASSERT_TRUE(request);
    // The point lies within the frame's box, yet the text is that of the outer page.
    EXPECT_EQ(request->text, u"    outer text   ");
}

TEST_F(BrowserReader, FrameThatRefusesItsWindowGivesNothing) {
    const Page top{{u"outer ", u"text"}, {{{0, 0, 300, 100}, {200, 250}, nullptr}}};

    // The outer page has text at this point, but it must not be given in place of the frame's.
    EXPECT_FALSE(ReadAt(top, Cell(1)));
}

TEST_F(BrowserReader, FrameShowingItselfEndsTheCapture) {
    Page loop{{u"again"}};
    // The frame's origin equals the window's, so the point maps to itself and hits the frame again
    // at every level. Only a limit in the reader can end this.
    loop.frames.push_back({{0, 0, 300, 100}, {200, 250}, &loop});

    EXPECT_FALSE(ReadAt(loop, Cell(1)));
}

}  // namespace
}  // namespace vokabix
