#pragma once

#include <optional>

#include "tooltip/tip_component.h"
#include "tooltip/tip_frame.h"

namespace vokabix {

// Which side of the line being read a tip opens on. While the rests stay on one line,
// every tip keeps the side the line's first tip took, so that the eye finds each answer
// where it found the last; a tip taller than that side's room is cut there rather than
// turned. A rest on another line chooses afresh.
// Whether a tip keeps its line's side with content room there: unless the room cannot show
// even the beginning of an article (its headword and a few lines), which a tiny first tip
// at the screen's edge can leave.
bool KeepsLineSide(int contentRoom, int contentHeight, int dpi);

struct TipSideChoice {
    int direction;
    TipTurn turn;
};

class LineSideMemory {
public:
    // How PlaceTip and ContentHeightRoom are to open a tip of this size for keepClear: on
    // the side the line's tips keep where KeepsLineSide allows, else as the asked
    // direction says (the look's meaning for a line's first tip).
    TipSideChoice Choose(TipPoint anchor, int direction, int contentWidth, int contentHeight,
                         const TipFrameStyle& style, const TipRect& workArea, const TipRect& band,
                         const TipKeepClear& keepClear) const;
    // The side kept for the line of keepClear: true for below, nothing for a new line.
    std::optional<bool> KeptBelow(const TipKeepClear& keepClear, int dpi) const;
    // Notes the side a new line's first tip took; later tips of the line change nothing.
    void Remember(const TipKeepClear& keepClear, int dpi, bool below);
    void Forget() { line_.reset(); }

private:
    struct Line {
        int pointY;
        int top;
        int bottom;
    };

    static Line LineOf(const TipKeepClear& keepClear, int dpi);

    std::optional<Line> line_;
    bool below_ = false;
};

}  // namespace vokabix
