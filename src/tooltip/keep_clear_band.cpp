#include "tooltip/keep_clear_band.h"

#include <algorithm>

#include "dpi/dpi_scale.h"

namespace vokabix {
namespace {

// CSS pixels above and below the point: a line of text up to 16 pixels tall, which
// covers the sizes that programs show their text in at 100 %.
constexpr int kLineReach = 16;

TipRect Union(const TipRect& a, const TipRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

TipRect KeepClearBand(const TipKeepClear& keepClear, const CursorImage& cursor, int dpi) {
    const TipPoint point = keepClear.point;
    const TipRect pointCell{point.x, point.y, point.x + 1, point.y + 1};
    TipRect band = pointCell;
    if (keepClear.line && !keepClear.line->Empty()) {
        band = Union(*keepClear.line, pointCell);
    } else {
        const int reach = std::max(ScaleToDpi(kLineReach, dpi), cursor.height / 2);
        band = {point.x - reach, point.y - reach, point.x + reach + 1, point.y + reach + 1};
    }
    const int imageLeft = point.x - cursor.hotspotX;
    const int imageTop = point.y - cursor.hotspotY;
    return Union(band, {imageLeft, imageTop, imageLeft + std::max(0, cursor.width),
                        imageTop + std::max(0, cursor.height)});
}

}  // namespace vokabix
