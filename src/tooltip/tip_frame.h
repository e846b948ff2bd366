#pragma once

#include <array>

#include "tooltip/tip_component.h"

namespace vokabix {

struct TipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const TipRect&, const TipRect&) = default;
};

// Everything that sizes the frame around the content, in device pixels.
struct TipFrameStyle {
    bool balloon = false;
    int borderWidth = 1;
    int borderHeight = 1;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;
    int dpi = 96;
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

// How wide the laid-out content may be for the whole tip to fit the work area.
int MaxContentWidth(const TipFrameStyle& style, const TipRect& workArea);

// Opens the tip in the asked direction from the anchor; where it would leave the work area
// it turns to the other side if that side has room, and is then pushed inside.
TipFrame PlaceTip(TipPoint anchor, int direction, int contentWidth, int contentHeight,
                  const TipFrameStyle& style, const TipRect& workArea);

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
