#include "tooltip/tip_frame.h"

#include <algorithm>

#include "tooltip/dpi_scale.h"

namespace vokabix {
namespace {

constexpr int kPaddingX = 6;
constexpr int kPaddingY = 4;
constexpr int kPointerSize = 16;
constexpr int kPointerInset = 16;
constexpr int kCornerEllipse = 11;

bool OpensBelow(int direction) {
    return direction == kTipBelowRight || direction == kTipBelowLeft;
}

bool OpensRight(int direction) {
    return direction == kTipBelowRight || direction == kTipAboveRight;
}

int WithVertical(int direction, bool below) {
    const bool right = OpensRight(direction);
    return below ? (right ? kTipBelowRight : kTipBelowLeft)
                 : (right ? kTipAboveRight : kTipAboveLeft);
}

int WithHorizontal(int direction, bool right) {
    const bool below = OpensBelow(direction);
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
    size.paddingX = ScaleToDpi(kPaddingX, style.dpi) + style.borderWidth;
    size.paddingY = ScaleToDpi(kPaddingY, style.dpi) + style.borderHeight;
    size.pointer = style.balloon ? ScaleToDpi(kPointerSize, style.dpi) : 0;
    size.inset = ScaleToDpi(kPointerInset, style.dpi);
    size.shadowX = std::max(0, style.shadowOffsetX);
    size.shadowY = std::max(0, style.shadowOffsetY);
    size.bodyWidth = contentWidth + 2 * size.paddingX;
    size.bodyHeight = contentHeight + 2 * size.paddingY;
    if (style.balloon) {
        // Room for the pointer between the corner and the far side.
        size.bodyWidth = std::max(size.bodyWidth, 2 * size.inset + size.pointer);
    }
    return size;
}

// The screen point of the window that lies on the anchor: the pointer's apex, or the
// body's corner facing the anchor.
TipPoint AnchorOffset(const FrameSize& size, int direction) {
    const bool below = OpensBelow(direction);
    const int x = OpensRight(direction)
                      ? (size.pointer ? size.inset : 0)
                      : (size.pointer ? size.bodyWidth - size.inset : size.bodyWidth);
    const int y = below ? 0 : size.bodyHeight + size.pointer;
    return {x, y};
}

TipRect WindowAt(TipPoint anchor, const FrameSize& size, int direction) {
    const TipPoint offset = AnchorOffset(size, direction);
    const int left = anchor.x - offset.x;
    const int top = anchor.y - offset.y;
    return {left, top, left + size.bodyWidth + size.shadowX,
            top + size.bodyHeight + size.pointer + size.shadowY};
}

bool FitsVertically(const TipRect& window, const TipRect& area) {
    return window.top >= area.top && window.bottom <= area.bottom;
}

bool FitsHorizontally(const TipRect& window, const TipRect& area) {
    return window.left >= area.left && window.right <= area.right;
}

int PushInside(int start, int length, int areaStart, int areaEnd) {
    return std::max(areaStart, std::min(start, areaEnd - length));
}

int TurnToFit(TipPoint anchor, const FrameSize& size, int direction, const TipRect& area) {
    if (!FitsVertically(WindowAt(anchor, size, direction), area)) {
        const int turned = WithVertical(direction, !OpensBelow(direction));
        if (FitsVertically(WindowAt(anchor, size, turned), area)) {
            direction = turned;
        }
    }
    if (!FitsHorizontally(WindowAt(anchor, size, direction), area)) {
        const int turned = WithHorizontal(direction, !OpensRight(direction));
        if (FitsHorizontally(WindowAt(anchor, size, turned), area)) {
            direction = turned;
        }
    }
    return direction;
}

std::array<TipPoint, 3> Pointer(const TipFrame& frame, TipPoint anchor, const FrameSize& size) {
    // Kept on the anchor as far as the body allows after the push inside.
    const bool right = OpensRight(frame.direction);
    const int lowest = right ? size.inset : size.inset + size.pointer;
    const int highest = frame.body.right - (right ? size.inset + size.pointer : size.inset);
    const int apexX = std::clamp(anchor.x - frame.window.left, lowest, highest);
    const int baseX = right ? apexX + size.pointer : apexX - size.pointer;
    if (OpensBelow(frame.direction)) {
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

int MaxContentWidth(const TipFrameStyle& style, const TipRect& workArea) {
    const FrameSize size = SizeFor(style, 0, 0);
    return std::max(1, workArea.Width() - size.bodyWidth - size.shadowX);
}

TipFrame PlaceTip(TipPoint anchor, int direction, int contentWidth, int contentHeight,
                  const TipFrameStyle& style, const TipRect& workArea) {
    if (!OpensBelow(direction) && direction != kTipAboveRight && direction != kTipAboveLeft) {
        direction = kTipBelowRight;
    }
    const FrameSize size = SizeFor(style, contentWidth, contentHeight);
    TipFrame frame;
    frame.direction = TurnToFit(anchor, size, direction, workArea);
    TipRect window = WindowAt(anchor, size, frame.direction);
    const int left = PushInside(window.left, window.Width(), workArea.left, workArea.right);
    const int top = PushInside(window.top, window.Height(), workArea.top, workArea.bottom);
    frame.window = {left, top, left + window.Width(), top + window.Height()};
    const int bodyTop = OpensBelow(frame.direction) ? size.pointer : 0;
    frame.body = {0, bodyTop, size.bodyWidth, bodyTop + size.bodyHeight};
    frame.content = {size.paddingX, bodyTop + size.paddingY, size.paddingX + contentWidth,
                     bodyTop + size.paddingY + contentHeight};
    if (style.balloon) {
        frame.pointer = Pointer(frame, anchor, size);
    }
    return frame;
}

TipRect InnerBody(const TipFrame& frame) {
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
    return InsideRoundRect(frame.body, x, y) || InsideTriangle(frame.pointer, x, y);
}

}  // namespace vokabix
