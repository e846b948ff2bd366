#include "tooltip/tip_plan.h"

#include <algorithm>
#include <string_view>

#include "tooltip/study_mark.h"

namespace vokabix {
namespace {

constexpr int kDefaultFontSize = 12;
// The last line of a tip cut to the room on screen; the window text keeps the whole.
constexpr std::u16string_view kCutNotice = u"\u2026 продолжение статьи не поместилось";

bool CoversWorkArea(const TipRect& window, const TipRect& workArea) {
    return window.left <= workArea.left && window.top <= workArea.top &&
           window.right >= workArea.right && window.bottom >= workArea.bottom;
}

}  // namespace

TipLook LookAtDpi(const TipLook& lookAt96, int dpi) {
    TipLook look = lookAt96;
    const TipShadow& shadow = lookAt96.shadow;
    look.shadow = {ScaleToDpi(shadow.offsetX, dpi),
                   ScaleToDpi(shadow.offsetY, dpi),
                   shadow.darknessPercent,
                   shadow.gradient,
                   ScaleToDpi(shadow.softEdgeX, dpi),
                   ScaleToDpi(shadow.softEdgeY, dpi)};
    look.borderWidth = ScaleToDpi(lookAt96.borderWidth, dpi);
    look.borderHeight = ScaleToDpi(lookAt96.borderHeight, dpi);
    return look;
}

TipPlan PlanTip(const std::vector<MarkupNode>& nodes, const StyleSheet& styles, FontMetrics& fonts,
                const TipLook& lookAt96, int direction, const TipPlace& place,
                LineSideMemory& lineSide) {
    TipPlan plan{.look = LookAtDpi(lookAt96, place.dpi)};
    const TipLook& look = plan.look;
    const TipFrameStyle style{look.balloon,        look.borderWidth,    look.borderHeight,
                              look.shadow.offsetX, look.shadow.offsetY, place.dpi};
    const TipRect band = KeepClearBand(place.keepClear, place.cursor, place.dpi);

    LayoutOptions options{.maxWidth = ReadableContentWidth(style, place.workArea),
                          .headingWidth = MaxContentWidth(style, place.workArea),
                          .cutNotice = kCutNotice,
                          .defaultFontSize = kDefaultFontSize,
                          .dpi = place.dpi};
    plan.layout = LayoutMarkup(nodes, styles, fonts, options);
    const int markRoom = place.studyMark ? StudyMarkRoom(place.dpi) : 0;
    const auto [side, turn] =
        lineSide.Choose(place.anchor, direction, plan.layout.width + markRoom, plan.layout.height,
                        style, place.workArea, band, place.keepClear);
    const int room = ContentHeightRoom(place.anchor, side, plan.layout.width + markRoom,
                                       plan.layout.height, style, place.workArea, band, turn);
    if (plan.layout.height > room) {
        // 0 would mean no limit.
        options.maxHeight = std::max(1, room);
        plan.layout = LayoutMarkup(nodes, styles, fonts, options);
    }
    plan.frame = PlaceTip(place.anchor, side, plan.layout.width + markRoom, plan.layout.height,
                          style, place.workArea, band, turn);
    lineSide.Remember(place.keepClear, place.dpi, TipOpensBelow(plan.frame.direction));
    plan.coversWorkArea = CoversWorkArea(plan.frame.window, place.workArea);
    return plan;
}

}  // namespace vokabix
