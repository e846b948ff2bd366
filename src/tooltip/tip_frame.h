#pragma once

#include <array>

#include "dpi/dpi_scale.h"
#include "tooltip/tip_component.h"

namespace vokabix {

// Everything that sizes the frame around the content, in device pixels.
struct TipFrameStyle {
    bool balloon = false;
    int borderWidth = 1;
    int borderHeight = 1;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;
    int dpi = kBaseDpi;
};

// Where a tip goes on screen and how its parts lie in its window.
struct TipFrame {
    TipRect window;  // screen coordinates: outline and shadow
    // The rest in window coordinates.
    TipRect body;                    // the outline without the pointer
    TipRect content;                 // where the laid-out markup is drawn
    int direction = kTipBelowRight;  // after any turn to keep the tip on the monitor
    // Balloon only: apex at the anchor, then the two corners on the body's edge.
    std::array<TipPoint, 3> pointer{};
};

// Whether the tip may open on the other side of the band than the asked direction's when
// that side has no room, or keeps the asked side and is cut to its room.
enum class TipTurn { kMayTurn, kKeepSide };

bool TipOpensBelow(int direction);
// The direction with its vertical side replaced.
int TipDirectionWithSide(int direction, bool below);

// How wide the laid-out content may be for the whole tip to fit the work area.
int MaxContentWidth(const TipFrameStyle& style, const TipRect& workArea);

// A readable measure for the content: about 600 CSS pixels at the style's DPI, never more
// than half the work area's width nor more than MaxContentWidth.
int ReadableContentWidth(const TipFrameStyle& style, const TipRect& workArea);

// The tip opens in the asked direction from the anchor, on the far side of band: an above
// tip, shadow included, ends above the band's top, a below tip starts at its bottom, so
// that neither covers the band's rows (the line being read, the cursor). An empty band is
// the anchor alone. When the asked side has no room for the whole tip it opens on the
// other side; when neither has, on the side with more room, for the caller to cut the
// content to ContentHeightRoom; with TipTurn::kKeepSide it stays on the asked side.
// Horizontally it turns to the other side of the anchor if
// that side has room, and is then pushed inside the work area.
TipFrame PlaceTip(TipPoint anchor, int direction, int contentWidth, int contentHeight,
                  const TipFrameStyle& style, const TipRect& workArea, const TipRect& band = {},
                  TipTurn turn = TipTurn::kMayTurn);

// How tall the content may be on the side where PlaceTip opens a tip of this size.
int ContentHeightRoom(TipPoint anchor, int direction, int contentWidth, int contentHeight,
                      const TipFrameStyle& style, const TipRect& workArea, const TipRect& band = {},
                      TipTurn turn = TipTurn::kMayTurn);

// Whether the window pixel belongs to the outline: the body with its corners rounded by
// an 11 x 11 ellipse for the balloon, and the pointer.
bool InsideOutline(const TipFrame& frame, bool balloon, int x, int y);

// The part of the body that no rounded corner reaches: every pixel in it is inside the
// outline, which spares per-pixel tests over most of the tip.
TipRect InnerBody(const TipFrame& frame);

inline bool Contains(const TipRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace vokabix
