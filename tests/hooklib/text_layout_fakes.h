/*
 * Stands in for a text control in two ways, so that the same text can be read through a document
 * object model or through rich edit messages. GridLayout does the geometry for both, turning
 * points into character indexes and indexes into pixel places. FakeTextDocument adds the word
 * boundaries it was given and hands out ranges that move over them, while FakeRichEditMessages
 * knows only characters and records how it was used. Ranges and messages keep references, so the
 * document or layout must outlive them.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "hooklib/rich_edit_fallback.h"
#include "hooklib/text_document.h"

namespace vokabix::hook {

// Monospaced text, 8 x 16 pixels a character, a new line after each carriage return,
// the client area's origin at (100, 200) on the screen.
class GridLayout {
public:
    static constexpr std::int32_t kWidth = 8;
    static constexpr std::int32_t kHeight = 16;
    static constexpr ScreenPoint kOrigin{100, 200};

    explicit GridLayout(std::u16string text) : text_(std::move(text)) {
        // The first line exists even in an empty text, which keeps the line count at 1 or more and
        // the limits of the clamp in IndexAt in order.
        lineStarts_.push_back(0);
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] == u'\r') {
                lineStarts_.push_back(static_cast<std::int32_t>(i + 1));
            }
        }
    }

    const std::u16string& Text() const { return text_; }
    std::int32_t Length() const { return static_cast<std::int32_t>(text_.size()); }

    // The character cell that holds a client point, clamped to the text's lines.
    std::int32_t IndexAt(ScreenPoint client) const {
        const auto lines = static_cast<std::int32_t>(lineStarts_.size());
        const std::int32_t line = std::clamp(client.y / kHeight, 0, lines - 1);
        // A point right of a line's text gives the index of its carriage return, or on the last
        // line the text's length, which is one past the last character. Tests for a point beside
        // the text rely on that last value.
        const std::int32_t lineEnd = line + 1 < lines ? lineStarts_[line + 1] - 1 : Length();
        return std::min(lineStarts_[line] + std::max(client.x, 0) / kWidth, lineEnd);
    }

    CharPlace PlaceOf(std::int32_t index) const {
        const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), index);
        const auto line = static_cast<std::int32_t>(next - lineStarts_.begin()) - 1;
        return {(index - lineStarts_[line]) * kWidth, line * kHeight, (line + 1) * kHeight};
    }

    static ScreenPoint ScreenPointOfCell(std::int32_t line, std::int32_t column) {
        // The added 3 and 5 put the point inside the 8 x 16 cell, off its edges. Column 5 gives x
        // 143; less the origin that is 43, and 43 / 8 is 5 again.
        return {kOrigin.x + column * kWidth + 3, kOrigin.y + line * kHeight + 5};
    }

private:
    std::u16string text_;
    std::vector<std::int32_t> lineStarts_;
};

// Moves a position by word units whose boundaries are given; returns the units moved.
inline std::int32_t MoveOverBounds(const std::vector<std::int32_t>& bounds, std::int32_t& position,
                                   std::int32_t units) {
    // The result is negative for moves back, and smaller in size than asked when the text's start
    // or end stops the move. For 0 units neither loop runs.
    std::int32_t moved = 0;
    for (; moved < units && position < bounds.back(); ++moved) {
        // Leaving the middle of a unit counts as a whole move: with bounds 0, 4, 8, 13, one unit
        // forward from 5 gives 8.
        position = *std::upper_bound(bounds.begin(), bounds.end(), position);
    }
    for (; moved > units && position > 0; --moved) {
        // Takes the nearest bound strictly before the position, so 5 goes back to 4 and 4 to 0.
        // Such a bound exists because the bounds begin with 0 and the position is above 0.
        position = *(std::lower_bound(bounds.begin(), bounds.end(), position) - 1);
    }
    return moved;
}

// Gives one bound more than there are units, with the text's length last: "one ", "two ", "three"
// become 0, 4, 8, 13.
inline std::vector<std::int32_t> BoundsOf(const std::vector<std::u16string>& units) {
    std::vector<std::int32_t> bounds{0};
    for (const std::u16string& unit : units) {
        bounds.push_back(bounds.back() + static_cast<std::int32_t>(unit.size()));
    }
    return bounds;
}

// The text object model over word units given as they are: the truth the fallback's
// word cutting has to match.
class FakeTextDocument final : public TextDocument {
public:
    // Makes RangeFromPoint return null, while failMoves lets the range be made and fails its
    // MoveStart and MoveEnd.
    bool failRangeFromPoint = false;
    bool failMoves = false;

    explicit FakeTextDocument(const std::vector<std::u16string>& units)
        : layout_(std::accumulate(units.begin(), units.end(), std::u16string())),
          bounds_(BoundsOf(units)) {}

    std::unique_ptr<TextRange> RangeFromPoint(ScreenPoint point) override;

    const GridLayout& Layout() const { return layout_; }
    const std::vector<std::int32_t>& Bounds() const { return bounds_; }

private:
    GridLayout layout_;
    std::vector<std::int32_t> bounds_;
};

// Covers start_ up to but not including end_ and begins empty at one position. Duplicates move
// independently but refer to the same document.
class FakeTextRange final : public TextRange {
public:
    FakeTextRange(const FakeTextDocument& document, std::int32_t position)
        : document_(document), start_(position), end_(position) {}

    std::unique_ptr<WordRange> Duplicate() override {
        return std::make_unique<FakeTextRange>(*this);
    }
    std::optional<std::int32_t> MoveStart(std::int32_t units) override {
        if (document_.failMoves) {
            return std::nullopt;
        }
        const std::int32_t moved = MoveOverBounds(document_.Bounds(), start_, units);
        // A start that passes the end takes it along, leaving an empty range; MoveEnd does the
        // reverse. Text needs this order, since it subtracts one from the other.
        end_ = std::max(start_, end_);
        return moved;
    }
    std::optional<std::int32_t> MoveEnd(std::int32_t units) override {
        if (document_.failMoves) {
            return std::nullopt;
        }
        const std::int32_t moved = MoveOverBounds(document_.Bounds(), end_, units);
        start_ = std::min(start_, end_);
        return moved;
    }
    std::optional<std::u16string> Text() override {
        return document_.Layout().Text().substr(start_, end_ - start_);
    }
    bool ExpandToWord() override {
        const auto& bounds = document_.Bounds();
        // Only an empty range before the text's end grows: position 5 in bounds 0, 4, 8, 13
        // becomes 4 to 8. At the end the range stays empty, and the call still returns true.
        if (start_ == end_ && start_ < bounds.back()) {
            const auto after = std::upper_bound(bounds.begin(), bounds.end(), start_);
            start_ = *(after - 1);
            end_ = *after;
        }
        return true;
    }
    std::optional<ScreenPoint> StartTopLeft() override {
        const CharPlace place = document_.Layout().PlaceOf(start_);
        return ScreenPoint{GridLayout::kOrigin.x + place.x, GridLayout::kOrigin.y + place.top};
    }
    std::optional<ScreenPoint> EndBottomRight() override {
        // As end_ is one past the last character, the left edge of its cell is the right edge of
        // the range when both are on one line.
        const CharPlace place = document_.Layout().PlaceOf(end_);
        return ScreenPoint{GridLayout::kOrigin.x + place.x, GridLayout::kOrigin.y + place.bottom};
    }

private:
    const FakeTextDocument& document_;
    std::int32_t start_;
    std::int32_t end_;
};

// Defined here because it needs the complete FakeTextRange, and inline so that several sources can
// include the header.
inline std::unique_ptr<TextRange> FakeTextDocument::RangeFromPoint(ScreenPoint point) {
    if (failRangeFromPoint) {
        return nullptr;
    }
    const std::int32_t index =
        layout_.IndexAt({point.x - GridLayout::kOrigin.x, point.y - GridLayout::kOrigin.y});
    return std::make_unique<FakeTextRange>(*this, index);
}

// The rich edit messages of a control showing the layout's text.
class FakeRichEditMessages final : public RichEditMessages {
public:
    explicit FakeRichEditMessages(const GridLayout& layout) : layout_(layout) {}

    // Counts each message, including ClientOrigin, so 0 means that the fallback was not used at
    // all.
    int calls = 0;
    // The longest stretch asked for in one ReadText, in characters; it does not add up separate
    // reads.
    std::int32_t longestRead = 0;

    // Takes a point relative to the client area, unlike RangeFromPoint, which takes a screen point
    // and subtracts the origin itself.
    std::optional<std::int32_t> CharFromPos(ScreenPoint client) override {
        ++calls;
        return layout_.IndexAt(client);
    }
    std::optional<CharPlace> PlaceOfChar(std::int32_t index) override {
        ++calls;
        return layout_.PlaceOf(index);
    }
    std::int32_t TextLength() override {
        ++calls;
        return layout_.Length();
    }
    bool ReadText(std::int32_t begin, std::int32_t end, std::u16string& text) override {
        ++calls;
        longestRead = std::max(longestRead, end - begin);
        text = layout_.Text().substr(begin, end - begin);
        return true;
    }
    ScreenPoint ClientOrigin() override {
        ++calls;
        return GridLayout::kOrigin;
    }

private:
    const GridLayout& layout_;
};

}  // namespace vokabix::hook
