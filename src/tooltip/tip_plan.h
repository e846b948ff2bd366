#pragma once

#include <vector>

#include "tooltip/font_metrics.h"
#include "tooltip/keep_clear_band.h"
#include "tooltip/line_side.h"
#include "tooltip/markup_node.h"
#include "tooltip/style_sheet.h"
#include "tooltip/tip_frame.h"
#include "tooltip/tip_layout.h"
#include "tooltip/tip_texture.h"

namespace vokabix {

// Where a tip is asked for: the anchor's monitor as the window system reports it.
struct TipPlace {
    TipPoint anchor;
    TipKeepClear keepClear;
    TipRect workArea;
    int dpi = kBaseDpi;
    CursorImage cursor;
    // The tip keeps room beside its first line for the study mark.
    bool studyMark = false;
};

// Everything a tip window needs to show one tip, in the monitor's device pixels.
struct TipPlan {
    TipLook look;
    TipLayout layout;
    TipFrame frame;
    // The window covers the whole work area.
    bool coversWorkArea = false;
};

// The look's shadow and border, given at 96 DPI, scaled to dpi.
TipLook LookAtDpi(const TipLook& lookAt96, int dpi);

// Lays the markup out within the readable width, places it beside the anchor on the side
// the line keeps (or the direction asks for a new line's first tip), lays it out again cut
// to the room there when it is taller, and notes the side taken in lineSide.
TipPlan PlanTip(const std::vector<MarkupNode>& nodes, const StyleSheet& styles, FontMetrics& fonts,
                const TipLook& lookAt96, int direction, const TipPlace& place,
                LineSideMemory& lineSide);

}  // namespace vokabix
