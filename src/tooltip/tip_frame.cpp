#include "tooltip/tip_frame.h"

#include <algorithm>

#include "dpi/dpi_scale.h"

namespace vokabix {
namespace {

constexpr int kPaddingX = 6;
constexpr int kPaddingY = 4;
constexpr int kPointerSize = 16;
constexpr int kPointerInset = 16;
constexpr int kCornerEllipse = 11;
// CSS pixels: some 70 characters of the tip's text, a comfortable line to read.
constexpr int kReadableMeasure = 600;

bool OpensRight(int direction) {
    return direction == kTipBelowRight || direction == kTipAboveRight;
}

// Replaces the vertical half of a direction and keeps the horizontal one: kTipBelowLeft with below
// false becomes kTipAboveLeft.
int WithVertical(int direction, bool below) {
    const bool right = OpensRight(direction);
    return below ? (right ? kTipBelowRight : kTipBelowLeft)
                 : (right ? kTipAboveRight : kTipAboveLeft);
}

int WithHorizontal(int direction, bool right) {
    const bool below = TipOpensBelow(direction);
    return right ? (below ? kTipBelowRight : kTipAboveRight)
                 : (below ? kTipBelowLeft : kTipAboveLeft);
}

struct FrameSize {
    int bodyWidth;
    int bodyHeight;
    int pointer;  // height of the pointer band, 0 without one
    int shadowX;
    int shadowY;
    int paddingX;
    int paddingY;
    int inset;
};

FrameSize SizeFor(const TipFrameStyle& style, int contentWidth, int contentHeight) {
    FrameSize size{};
    // Only the padding is scaled, as the border is already in device pixels. With a scaled padding
    // of 6 and a border of 1, content 100 wide makes a body of 114.
    size.paddingX = ScaleToDpi(kPaddingX, style.dpi) + style.borderWidth;
    size.paddingY = ScaleToDpi(kPaddingY, style.dpi) + style.borderHeight;
    size.pointer = style.balloon ? ScaleToDpi(kPointerSize, style.dpi) : 0;
    size.inset = ScaleToDpi(kPointerInset, style.dpi);
    // The window grows for the shadow only to the right and downwards, so a negative offset
    // reserves nothing.
    size.shadowX = std::max(0, style.shadowOffsetX);
    size.shadowY = std::max(0, style.shadowOffsetY);
    size.bodyWidth = contentWidth + 2 * size.paddingX;
    size.bodyHeight = contentHeight + 2 * size.paddingY;
    // With an inset and a pointer of 16 each, the body is at least 48 wide. Pointer relies on
    // this: it keeps the lower bound of its clamp from passing the upper one.
    if (style.balloon) {
        // Room for the pointer between the corner and the far side.
        size.bodyWidth = std::max(size.bodyWidth, 2 * size.inset + size.pointer);
    }
    return size;
}

// The screen point of the window that lies on the anchor: the pointer's apex, or the
// body's corner facing the anchor.
TipPoint AnchorOffset(const FrameSize& size, int direction) {
    const bool below = TipOpensBelow(direction);
    const int x = OpensRight(direction)
                      ? (size.pointer ? size.inset : 0)
                      : (size.pointer ? size.bodyWidth - size.inset : size.bodyWidth);
    const int y = below ? 0 : size.bodyHeight + size.pointer;
    return {x, y};
}

// The rows a tip may not cross: an above tip ends at the first, a below tip starts at
// the second.
struct VerticalEdges {
    int above;
    int below;
};

VerticalEdges EdgesOf(TipPoint anchor, const TipRect& band) {
    if (band.Empty()) {
        return {anchor.y, anchor.y};
    }
    // The anchor counts even when it lies outside the band: a band from 90 to 110 with the anchor
    // at 120 gives the edges 90 and 120.
    return {std::min(anchor.y, band.top), std::max(anchor.y, band.bottom)};
}

int WindowHeight(const FrameSize& size) {
    return size.bodyHeight + size.pointer + size.shadowY;
}

// The result is negative when the edge lies outside the work area, and then no tip fits on that
// side.
int RoomOn(bool below, const VerticalEdges& edges, const TipRect& area) {
    return below ? area.bottom - edges.below : edges.above - area.top;
}

TipRect WindowAt(TipPoint anchor, const FrameSize& size, int direction,
                 const VerticalEdges& edges) {
    const TipPoint offset = AnchorOffset(size, direction);
    const int left = anchor.x - offset.x;
    const int height = WindowHeight(size);
    const int top = TipOpensBelow(direction) ? edges.below : edges.above - height;
    return {left, top, left + size.bodyWidth + size.shadowX, top + height};
}

bool FitsHorizontally(const TipRect& window, const TipRect& area) {
    return window.left >= area.left && window.right <= area.right;
}

// The outer max lets the area's start win when the length does not fit. In an area from 0 to 1000,
// start 950 with length 100 moves to 900, but length 1200 starts at 0 and sticks out at the end.
int PushInside(int start, int length, int areaStart, int areaEnd) {
    return std::max(areaStart, std::min(start, areaEnd - length));
}

bool OpensBelowAfterTurn(bool below, int height, const VerticalEdges& edges, const TipRect& area) {
    const int asked = RoomOn(below, edges, area);
    const int other = RoomOn(!below, edges, area);
    if (height <= asked) {
        return below;
    }
    if (height <= other) {
        return !below;
    }
    // When neither side fits, a tie keeps the asked side.
    return other > asked ? !below : below;
}

int TurnToFit(TipPoint anchor, const FrameSize& size, int direction, const TipRect& area,
              const VerticalEdges& edges, TipTurn turn) {
    if (turn == TipTurn::kMayTurn) {
        direction = WithVertical(direction, OpensBelowAfterTurn(TipOpensBelow(direction),
                                                                WindowHeight(size), edges, area));
    }
    if (!FitsHorizontally(WindowAt(anchor, size, direction, edges), area)) {
        const int turned = WithHorizontal(direction, !OpensRight(direction));
        if (FitsHorizontally(WindowAt(anchor, size, turned, edges), area)) {
            direction = turned;
        }
    }
    return direction;
}

// OpensBelow and OpensRight would take an unknown value for above left, so it is replaced before
// they see it.
int KnownDirection(int direction) {
    const bool known = direction == kTipBelowRight || direction == kTipBelowLeft ||
                       direction == kTipAboveRight || direction == kTipAboveLeft;
    return known ? direction : kTipBelowRight;
}

std::array<TipPoint, 3> Pointer(const TipFrame& frame, TipPoint anchor, const FrameSize& size) {
    // Kept on the anchor as far as the body allows after the push inside.
    const bool right = OpensRight(frame.direction);
    const int lowest = right ? size.inset : size.inset + size.pointer;
    const int highest = frame.body.right - (right ? size.inset + size.pointer : size.inset);
    const int apexX = std::clamp(anchor.x - frame.window.left, lowest, highest);
    const int baseX = right ? apexX + size.pointer : apexX - size.pointer;
    if (TipOpensBelow(frame.direction)) {
        return {{{apexX, 0}, {apexX, frame.body.top}, {baseX, frame.body.top}}};
    }
    const int apexY = frame.body.bottom + size.pointer;
    return {{{apexX, apexY}, {apexX, frame.body.bottom}, {baseX, frame.body.bottom}}};
}

bool InsideTriangle(const std::array<TipPoint, 3>& t, int x, int y) {
    const auto side = [&](const TipPoint& a, const TipPoint& b) {
        return static_cast<long long>(b.x - a.x) * (y - a.y) -
               static_cast<long long>(b.y - a.y) * (x - a.x);
    };
    // The point is inside when no two cross products differ in sign. This accepts both windings,
    // which is needed because left and right pointers are mirror images, and it counts points on
    // an edge as inside.
    const long long d1 = side(t[0], t[1]);
    const long long d2 = side(t[1], t[2]);
    const long long d3 = side(t[2], t[0]);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool InsideRoundRect(const TipRect& r, int x, int y) {
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) {
        return false;
    }
    // Distance from the centre of the corner's quarter ellipse, in doubled units so
    // that the 5.5-pixel radius stays an integer.
    constexpr int kDiameter = kCornerEllipse;
    // Pixels are tested at their centres, hence the + 1. For a body at 0, 0 the pixel 0, 0 is 10
    // units from the centre on both axes, and 200 exceeds 121, so it is outside. Pixel 3, 0 gives
    // 16 + 100 and is inside.
    const int px = 2 * x + 1;
    const int py = 2 * y + 1;
    const int cx = px < 2 * r.left + kDiameter    ? 2 * r.left + kDiameter
                   : px > 2 * r.right - kDiameter ? 2 * r.right - kDiameter
                                                  : px;
    const int cy = py < 2 * r.top + kDiameter      ? 2 * r.top + kDiameter
                   : py > 2 * r.bottom - kDiameter ? 2 * r.bottom - kDiameter
                                                   : py;
    const int dx = px - cx;
    const int dy = py - cy;
    return dx * dx + dy * dy <= kDiameter * kDiameter;
}

}  // namespace

bool TipOpensBelow(int direction) {
    return direction == kTipBelowRight || direction == kTipBelowLeft;
}

int TipDirectionWithSide(int direction, bool below) {
    return WithVertical(KnownDirection(direction), below);
}

int MaxContentWidth(const TipFrameStyle& style, const TipRect& workArea) {
    // Empty content leaves the bare frame, which for a balloon includes the room its pointer
    // needs: a frame of 48 without shadow in an area of 1000 leaves 952.
    const FrameSize size = SizeFor(style, 0, 0);
    return std::max(1, workArea.Width() - size.bodyWidth - size.shadowX);
}

int ReadableContentWidth(const TipFrameStyle& style, const TipRect& workArea) {
    const int measure = std::min(ScaleToDpi(kReadableMeasure, style.dpi), workArea.Width() / 2);
    return std::max(1, std::min(measure, MaxContentWidth(style, workArea)));
}

TipFrame PlaceTip(TipPoint anchor, int direction, int contentWidth, int contentHeight,
                  const TipFrameStyle& style, const TipRect& workArea, const TipRect& band,
                  TipTurn turn) {
    const FrameSize size = SizeFor(style, contentWidth, contentHeight);
    const VerticalEdges edges = EdgesOf(anchor, band);
    TipFrame frame;
    frame.direction = TurnToFit(anchor, size, KnownDirection(direction), workArea, edges, turn);
    // Only sideways: a push up or down would cross the band.
    const TipRect window = WindowAt(anchor, size, frame.direction, edges);
    const int left = PushInside(window.left, window.Width(), workArea.left, workArea.right);
    frame.window = {left, window.top, left + window.Width(), window.bottom};
    const int bodyTop = TipOpensBelow(frame.direction) ? size.pointer : 0;
    frame.body = {0, bodyTop, size.bodyWidth, bodyTop + size.bodyHeight};
    frame.content = {size.paddingX, bodyTop + size.paddingY, size.paddingX + contentWidth,
                     bodyTop + size.paddingY + contentHeight};
    if (style.balloon) {
        frame.pointer = Pointer(frame, anchor, size);
    }
    return frame;
}

int ContentHeightRoom(TipPoint anchor, int direction, int contentWidth, int contentHeight,
                      const TipFrameStyle& style, const TipRect& workArea, const TipRect& band,
                      TipTurn turn) {
    const FrameSize size = SizeFor(style, contentWidth, contentHeight);
    const VerticalEdges edges = EdgesOf(anchor, band);
    const int turned = TurnToFit(anchor, size, KnownDirection(direction), workArea, edges, turn);
    const int frameHeight = WindowHeight(size) - contentHeight;
    return std::max(0, RoomOn(TipOpensBelow(turned), edges, workArea) - frameHeight);
}

TipRect InnerBody(const TipFrame& frame) {
    // Half the ellipse is 5.5 pixels, rounded up to 6. A body too small for this gives an inverted
    // rectangle, in which Contains finds no pixel.
    constexpr int kCornerReach = kCornerEllipse / 2 + 1;
    const TipRect& body = frame.body;
    return {body.left + kCornerReach, body.top + kCornerReach, body.right - kCornerReach,
            body.bottom - kCornerReach};
}

bool InsideOutline(const TipFrame& frame, bool balloon, int x, int y) {
    if (!balloon) {
        return x >= frame.body.left && x < frame.body.right && y >= frame.body.top &&
               y < frame.body.bottom;
    }
    // The balloon flag must match the style the frame was placed with: a pointer left at its
    // default is three equal points, and the triangle test would accept every pixel.
    return InsideRoundRect(frame.body, x, y) || InsideTriangle(frame.pointer, x, y);
}

}  // namespace vokabix
