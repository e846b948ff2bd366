#pragma once

#include "tooltip/tip_component.h"

namespace vokabix {

// The cursor's picture in device pixels, and where in it the point lies.
struct CursorImage {
    int width = 32;
    int height = 32;
    int hotspotX = 0;
    int hotspotY = 0;
};

// The rows a tip must leave in view: the line's box when the text source knows it, else a
// band as tall as two lines around the point, so that the line holds wherever in it the
// point is; and with either the cursor's image.
TipRect KeepClearBand(const TipKeepClear& keepClear, const CursorImage& cursor, int dpi);

}  // namespace vokabix
