#include "tooltip/line_side.h"

#include "dpi/dpi_scale.h"

namespace vokabix {
namespace {

// CSS pixels above and below a point whose line's box is unknown: half of a common line,
// so that a hand's wobble along the line keeps it and the next line is another.
constexpr int kHalfLine = 7;
// CSS pixels of content: a headword and two lines of the default font.
constexpr int kLeastKeptRoom = 48;

bool Within(int y, int top, int bottom) {
    return y >= top && y < bottom;
}

}  // namespace

bool KeepsLineSide(int contentRoom, int contentHeight, int dpi) {
    return contentRoom >= contentHeight || contentRoom >= ScaleToDpi(kLeastKeptRoom, dpi);
}

TipSideChoice LineSideMemory::Choose(TipPoint anchor, int direction, int contentWidth,
                                     int contentHeight, const TipFrameStyle& style,
                                     const TipRect& workArea, const TipRect& band,
                                     const TipKeepClear& keepClear) const {
    const std::optional<bool> below = KeptBelow(keepClear, style.dpi);
    if (!below) {
        return {direction, TipTurn::kMayTurn};
    }
    const int kept = TipDirectionWithSide(direction, *below);
    const int room = ContentHeightRoom(anchor, kept, contentWidth, contentHeight, style, workArea,
                                       band, TipTurn::kKeepSide);
    if (!KeepsLineSide(room, contentHeight, style.dpi)) {
        return {direction, TipTurn::kMayTurn};
    }
    return {kept, TipTurn::kKeepSide};
}

LineSideMemory::Line LineSideMemory::LineOf(const TipKeepClear& keepClear, int dpi) {
    const int y = keepClear.point.y;
    if (keepClear.line && !keepClear.line->Empty()) {
        return {y, keepClear.line->top, keepClear.line->bottom};
    }
    const int reach = ScaleToDpi(kHalfLine, dpi);
    return {y, y - reach, y + reach + 1};
}

// Two rests are on one line when each point lies in the other's rows: a word's box of a
// rich edit and the line's box of an edit control both qualify, and the next line's
// point lies outside the rows of this one.
std::optional<bool> LineSideMemory::KeptBelow(const TipKeepClear& keepClear, int dpi) const {
    if (!line_) {
        return std::nullopt;
    }
    const Line now = LineOf(keepClear, dpi);
    const bool sameLine =
        Within(now.pointY, line_->top, line_->bottom) && Within(line_->pointY, now.top, now.bottom);
    if (!sameLine) {
        return std::nullopt;
    }
    return below_;
}

// The line stays the first rest's, so that a hand drifting off the line along many words
// ends up on a new one.
void LineSideMemory::Remember(const TipKeepClear& keepClear, int dpi, bool below) {
    if (KeptBelow(keepClear, dpi).has_value()) {
        return;
    }
    line_ = LineOf(keepClear, dpi);
    below_ = below;
}

}  // namespace vokabix
