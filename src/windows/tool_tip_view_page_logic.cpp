/*
 * Moves the look of a tip between the settings and the controls of a dialog page. The four lists
 * are filled before a row is selected in them, and a row's position is itself the stored value for
 * direction, shadow and colours, so reordering those rows changes what saved settings mean.
 * Storing writes the settings first and asks the tip to apply its look last, because the tip takes
 * the look from those same settings.
 */
#include "windows/tool_tip_view_page_logic.h"

#include <algorithm>
#include <array>
#include <vector>

#include "resources/resource_ids.h"
#include "tooltip/tip_look.h"

namespace vokabix {
namespace {

constexpr std::array<std::u16string_view, 2> kShapes = {u"Balloon", u"Прямоугольная"};

// These are positions in kShapes, so they must follow its order.
constexpr int kBalloonItem = 0;
constexpr int kRectangleItem = 1;

// A value the list does not hold shows no selection.
int ItemFor(std::int32_t value, std::size_t count) {
    // With a count of 4, the value 3 gives row 3, while 4 and -1 both give -1.
    return value >= 0 && static_cast<std::size_t>(value) < count ? static_cast<int>(value) : -1;
}

template <typename Row>
std::vector<std::u16string_view> Labels(std::span<const Row> rows) {
    std::vector<std::u16string_view> labels;
    labels.reserve(rows.size());
    for (const Row& row : rows) {
        labels.push_back(row.label);
    }
    return labels;
}

}  // namespace

void ToolTipViewPageLogic::OnFirstShow(PageControls& controls) {
    controls.FillList(IDC_TOOLTIP_SHAPE, kShapes);
    controls.FillList(IDC_TOOLTIP_DIRECTION, Labels(TipDirectionLooks()));
    controls.FillList(IDC_TOOLTIP_SHADOW, Labels(TipShadowLooks()));
    controls.FillList(IDC_TOOLTIP_COLORS, Labels(TipColorLooks()));
    // The setting is a flag here: a value other than 0 selects the balloon.
    controls.SetSelection(IDC_TOOLTIP_SHAPE,
                          settings_.ToolTipBalloon != 0 ? kBalloonItem : kRectangleItem);
    controls.SetSelection(IDC_TOOLTIP_DIRECTION,
                          ItemFor(settings_.ToolTipDirection, TipDirectionLooks().size()));
    controls.SetSelection(IDC_TOOLTIP_SHADOW,
                          ItemFor(settings_.ToolTipShadow, TipShadowLooks().size()));
    controls.SetSelection(IDC_TOOLTIP_COLORS,
                          ItemFor(settings_.ToolTipColors, TipColorLooks().size()));
}

void ToolTipViewPageLogic::Load(PageControls& controls) {
    controls.SetText(IDC_FONT_SIZE, NumberText(std::clamp(settings_.ToolTipFontSize,
                                                          kTipFontSizeLow, kTipFontSizeHigh)));
}

void ToolTipViewPageLogic::Store(const PageControls& controls) {
    // With no row selected (-1) the comparison fails and 0 is stored, the rectangular shape.
    settings_.ToolTipBalloon = controls.Selection(IDC_TOOLTIP_SHAPE) == kBalloonItem ? 1 : 0;
    settings_.ToolTipDirection = controls.Selection(IDC_TOOLTIP_DIRECTION);
    settings_.ToolTipShadow = controls.Selection(IDC_TOOLTIP_SHADOW);
    settings_.ToolTipColors = controls.Selection(IDC_TOOLTIP_COLORS);
    settings_.ToolTipFontSize = FieldNumber(controls.Text(IDC_FONT_SIZE));
    tip_.ApplyTipLook();
}

}  // namespace vokabix
