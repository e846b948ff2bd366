/*
 * Checks how a page passes an icons-only flag and a font size between Settings and its controls.
 * Load writes the size as text, clamped to the range 6 to 19, while Store reads the text back
 * without clamping. An untouched page therefore replaces an out-of-range setting with the clamped
 * one, but a typed size is stored as it stands.
 */
#include "windows/dicts_dlg_view_page_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_page_controls.h"
#include "resources/resource_ids.h"

namespace vokabix {
namespace {

struct ViewCase {
    std::int32_t iconsOnly, fontSize;
    bool ticked;
    std::u16string fontText;
    std::int32_t storedIconsOnly, storedFontSize;
};

TEST(DictsDlgViewPage, ShowsTheStoredViewClampedAndStoresItBack) {
    // A stored 40 shows as 19, and 0 and -5 both show as 6. Store then reads that text, so the
    // setting itself ends as 19 or 6.
    const ViewCase cases[] = {
        {0, 15, false, u"15", 0, 15}, {1, 6, true, u"6", 1, 6},  {3, 19, true, u"19", 1, 19},
        {0, 40, false, u"19", 0, 19}, {0, 0, false, u"6", 0, 6}, {0, -5, false, u"6", 0, 6},
    };
    for (const ViewCase& c : cases) {
        Settings settings;
        settings.DictsDlgIconsOnly = c.iconsOnly;
        settings.DictWindowFontSize = c.fontSize;
        FakePageControls controls;
        DictsDlgViewPageLogic page(settings);
        page.Load(controls);
        const std::string label = std::to_string(c.iconsOnly) + " " + std::to_string(c.fontSize);
        EXPECT_EQ(controls.IsChecked(IDC_ICONS_ONLY), c.ticked) << label;
        EXPECT_EQ(controls.Text(IDC_FONT_SIZE), c.fontText) << label;
        page.Store(controls);
        EXPECT_EQ(settings.DictsDlgIconsOnly, c.storedIconsOnly) << label;
        EXPECT_EQ(settings.DictWindowFontSize, c.storedFontSize) << label;
    }
}

TEST(DictsDlgViewPage, StoresTheTypedSizeUnclampedAndAnEmptyFieldAsZero) {
    Settings settings;
    FakePageControls controls;
    DictsDlgViewPageLogic page(settings);
    page.Load(controls);
    controls.SetChecked(IDC_ICONS_ONLY, true);
    controls.SetText(IDC_FONT_SIZE, u"25");
    page.Store(controls);
    EXPECT_EQ(settings.DictsDlgIconsOnly, 1);
    EXPECT_EQ(settings.DictWindowFontSize, 25);
    // Nothing is loaded in between, so the 25 stored before must give way to 0.
    controls.SetText(IDC_FONT_SIZE, u"");
    page.Store(controls);
    EXPECT_EQ(settings.DictWindowFontSize, 0);
}

}  // namespace
}  // namespace vokabix
