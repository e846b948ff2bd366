/*
 * Answers point and word queries from a bounded window of text, using only rich edit messages.
 * RangeFromPoint finds the character under the point, has ReadWindow fill the document's one
 * window around it, and returns a range that moves over that window. The range and its duplicates
 * hold the window by reference, so they are valid only while the document lives and until its next
 * RangeFromPoint refills the window. Positions are indices into the control's whole text; the
 * window's base is subtracted just before indexing the text that was read.
 */
#include "hooklib/rich_edit_fallback.h"

#include <algorithm>

#include "hooklib/word_units.h"

namespace vokabix::hook {

namespace {

using TextWindow = FallbackTextDocument::TextWindow;

class FallbackRange final : public TextRange {
public:
    FallbackRange(const TextWindow& window, RichEditMessages& messages, ScreenPoint origin,
                  std::int32_t position)
        : window_(window), messages_(messages), origin_(origin), start_(position), end_(position) {}

    std::unique_ptr<WordRange> Duplicate() override {
        return std::make_unique<FallbackRange>(*this);
    }

    // An end overtaken by the start is dragged along, so start_ <= end_ holds and Text never gets
    // a negative length. Over "ab cd ef" with the range at 0 to 3, two units move both ends to 6.
    std::optional<std::int32_t> MoveStart(std::int32_t units) override {
        const std::int32_t moved = Move(start_, units);
        end_ = std::max(end_, start_);
        return moved;
    }

    std::optional<std::int32_t> MoveEnd(std::int32_t units) override {
        const std::int32_t moved = Move(end_, units);
        start_ = std::min(start_, end_);
        return moved;
    }

    std::optional<std::u16string> Text() override {
        return std::u16string(window_.text, start_ - window_.base, end_ - start_);
    }

    // Rounds both ends outwards to unit boundaries. An empty range at 4 in "ab cd ef" lies in the
    // unit 3 to 6 and becomes exactly that. At the window's high edge an empty range has no unit
    // to take and stays empty, which still counts as success.
    bool ExpandToWord() override {
        if (start_ < window_.high) {
            start_ = UnitAt(start_).begin;
            end_ = std::max(end_, UnitAt(start_).end);
        }
        // Looking at end_ - 1 leaves an end that already sits on a boundary where it is;
        // UnitAt(end_) would take in the next word.
        if (end_ > start_) {
            end_ = UnitAt(end_ - 1).end;
        }
        return true;
    }

    std::optional<ScreenPoint> StartTopLeft() override {
        const std::optional<CharPlace> place = messages_.PlaceOfChar(start_);
        if (!place) {
            return std::nullopt;
        }
        return ScreenPoint{place->x + origin_.x, place->top + origin_.y};
    }

    // The end is the character after the unit, so its left edge serves as the unit's right edge.
    // If that character is drawn on the next line, x can lie left of the start; IsInWordBox has a
    // branch for this.
    std::optional<ScreenPoint> EndBottomRight() override {
        const std::optional<CharPlace> place = messages_.PlaceOfChar(end_);
        if (!place) {
            return std::nullopt;
        }
        return ScreenPoint{place->x + origin_.x, place->bottom + origin_.y};
    }

private:
    UnitBounds UnitAt(std::int32_t position) const {
        const UnitBounds local = WordUnitAt(window_.text, position - window_.base);
        return {local.begin + window_.base, local.end + window_.base};
    }

    // The sign of units decides which loop runs. Both stop at the real boundaries low and high, so
    // the count can fall short: asked for -4 with two units before it, the position stops at low
    // and the result is -2, which NeighbourWord turns into an empty word.
    std::int32_t Move(std::int32_t& position, std::int32_t units) const {
        std::int32_t moved = 0;
        while (moved < units && position < window_.high) {
            position = UnitAt(position).end;
            ++moved;
        }
        while (moved > units && position > window_.low) {
            position = UnitAt(position - 1).begin;
            --moved;
        }
        return moved;
    }

    const TextWindow& window_;
    RichEditMessages& messages_;
    ScreenPoint origin_;
    std::int32_t start_;
    std::int32_t end_;
};

// Reads up to kWindowRadius units on each side: position 3000 in a text of 5000 reads 1976 to
// 4024. An empty text gives an empty window and true; false means that the read failed.
bool ReadWindow(RichEditMessages& messages, std::int32_t position, TextWindow& window) {
    const std::int32_t length = messages.TextLength();
    const std::int32_t begin = std::max(0, position - FallbackTextDocument::kWindowRadius);
    const std::int32_t end = std::min(length, position + FallbackTextDocument::kWindowRadius);
    window.base = begin;
    window.text.clear();
    if (begin < end && !messages.ReadText(begin, end, window.text)) {
        return false;
    }
    const auto size = static_cast<std::int32_t>(window.text.size());
    window.low = begin;
    window.high = begin + size;
    if (size == 0) {
        return true;
    }
    if (begin > 0) {
        window.low = begin + WordUnitAt(window.text, 0).end;
    }
    // Compares with what was delivered, not with what was asked for, so a short read also counts
    // as a cut edge and its last unit is dropped.
    if (begin + size < length) {
        window.high = begin + WordUnitAt(window.text, size - 1).begin;
    }
    // When one unit fills a window cut at both edges, low lands at its end and high at its
    // beginning. Raising high leaves an empty stretch and keeps low <= high, which std::clamp in
    // RangeFromPoint requires.
    window.high = std::max(window.high, window.low);
    return true;
}

}  // namespace

std::unique_ptr<TextRange> FallbackTextDocument::RangeFromPoint(ScreenPoint point) {
    const ScreenPoint origin = messages_.ClientOrigin();
    const std::optional<std::int32_t> index =
        messages_.CharFromPos({point.x - origin.x, point.y - origin.y});
    if (!index || *index < 0 || !ReadWindow(messages_, *index, window_)) {
        return nullptr;
    }
    // A position inside a unit cut by the edge is moved to the nearest real boundary, so that
    // moves never start outside low to high.
    const std::int32_t position = std::clamp(*index, window_.low, window_.high);
    return std::make_unique<FallbackRange>(window_, messages_, origin, position);
}

}  // namespace vokabix::hook
