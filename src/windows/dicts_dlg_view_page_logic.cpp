/*
 * Moves the icons-only flag and the font size between the settings and the page's controls.
 */
#include "windows/dicts_dlg_view_page_logic.h"

#include <algorithm>

#include "resources/resource_ids.h"

namespace vokabix {

void DictsDlgViewPageLogic::Load(PageControls& controls) {
    controls.SetChecked(IDC_ICONS_ONLY, settings_.DictsDlgIconsOnly != 0);
    // A stored 40 is shown as 19 and a 2 as 6; the setting itself changes only in Store.
    controls.SetText(IDC_FONT_SIZE, NumberText(std::clamp(settings_.DictWindowFontSize,
                                                          kDictFontSizeLow, kDictFontSizeHigh)));
}

void DictsDlgViewPageLogic::Store(const PageControls& controls) {
    settings_.DictsDlgIconsOnly = controls.IsChecked(IDC_ICONS_ONLY) ? 1 : 0;
    // Text that is no number is stored as 0, which the next Load shows as 6.
    settings_.DictWindowFontSize = FieldNumber(controls.Text(IDC_FONT_SIZE));
}

}  // namespace vokabix
