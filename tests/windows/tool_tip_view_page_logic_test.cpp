/*
 * Checks a page that edits the look of a tool tip through four lists and a font size field.
 * OnFirstShow fills the lists and selects the stored items, so it has to run before Store can read
 * them; Load leaves the selections alone and shows the size clamped to 10 to 21. Store takes the
 * selected indexes and the typed size into Settings and calls ApplyTipLook once.
 */
#include "windows/tool_tip_view_page_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_page_controls.h"
#include "resources/resource_ids.h"

namespace vokabix {
namespace {

class CountingTip final : public TipLookTarget {
public:
    void ApplyTipLook() override { ++applied; }
    int applied = 0;
};

class ToolTipViewPageTest : public ::testing::Test {
protected:
    // Follows the order of a page being opened: without OnFirstShow the lists would be empty and
    // refuse a selection.
    void Open() {
        page.OnFirstShow(controls);
        page.Load(controls);
    }

    Settings settings;
    CountingTip tip;
    FakePageControls controls;
    // The page works on settings and tip by reference, so both are declared before it.
    ToolTipViewPageLogic page{settings, tip};
};

TEST_F(ToolTipViewPageTest, ListsHoldTheirItemsInOrder) {
    Open();
    EXPECT_EQ(controls.lists[IDC_TOOLTIP_SHAPE],
              (std::vector<std::u16string>{u"Balloon", u"Прямоугольная"}));
    // In this list and the two below, the index of an item is the stored value, so reordering
    // items would change what saved settings mean: direction 2 is u"Вниз + Влево".
    EXPECT_EQ(controls.lists[IDC_TOOLTIP_DIRECTION],
              (std::vector<std::u16string>{u"Вверх + Влево", u"Вверх + Вправо", u"Вниз + Влево",
                                           u"Вниз + Вправо"}));
    EXPECT_EQ(controls.lists[IDC_TOOLTIP_SHADOW],
              (std::vector<std::u16string>{u"Нет", u"Светлая", u"Темная"}));
    EXPECT_EQ(controls.lists[IDC_TOOLTIP_COLORS],
              (std::vector<std::u16string>{u"Стандартная", u"Серебристая", u"Золотая"}));
}

// Stored values, what the page shows, and what an unchanged page stores back.
struct LookCase {
    std::int32_t balloon, direction, shadow, colors, fontSize;
    int shapeItem, directionItem, shadowItem, colorsItem;
    std::u16string fontText;
    std::int32_t storedBalloon, storedDirection, storedShadow, storedColors, storedFontSize;
};

TEST_F(ToolTipViewPageTest, ShowsTheStoredLookAndStoresItBack) {
    // The shape list runs opposite to its setting: a stored 0 selects item 1, while a stored 5
    // selects item 0, which is stored back as 1.
    const LookCase cases[] = {
        // The defaults.
        {0, 1, 1, 1, 15, 1, 1, 1, 1, u"15", 0, 1, 1, 1, 15},
        {1, 0, 2, 2, 10, 0, 0, 2, 2, u"10", 1, 0, 2, 2, 10},
        // Any balloon value but 0 is a balloon, stored back as 1.
        {5, 3, 0, 0, 21, 0, 3, 0, 0, u"21", 1, 3, 0, 0, 21},
        // Sizes beyond the offered range show clamped and are stored as shown.
        {0, 1, 1, 1, 40, 1, 1, 1, 1, u"21", 0, 1, 1, 1, 21},
        {0, 1, 1, 1, 3, 1, 1, 1, 1, u"10", 0, 1, 1, 1, 10},
        // Values outside the lists show no selection and store -1, which the look ignores.
        {0, 7, -2, 3, 15, 1, -1, -1, -1, u"15", 0, -1, -1, -1, 15},
    };
    for (const LookCase& c : cases) {
        settings.ToolTipBalloon = c.balloon;
        settings.ToolTipDirection = c.direction;
        settings.ToolTipShadow = c.shadow;
        settings.ToolTipColors = c.colors;
        settings.ToolTipFontSize = c.fontSize;
        // The lists start unfilled in each case, but the page object stays the same, so
        // OnFirstShow must fill and select anew each time it is called.
        controls = FakePageControls{};
        Open();
        const std::string label = "font size " + std::to_string(c.fontSize) + ", direction " +
                                  std::to_string(c.direction);
        EXPECT_EQ(controls.Selection(IDC_TOOLTIP_SHAPE), c.shapeItem) << label;
        EXPECT_EQ(controls.Selection(IDC_TOOLTIP_DIRECTION), c.directionItem) << label;
        EXPECT_EQ(controls.Selection(IDC_TOOLTIP_SHADOW), c.shadowItem) << label;
        EXPECT_EQ(controls.Selection(IDC_TOOLTIP_COLORS), c.colorsItem) << label;
        EXPECT_EQ(controls.Text(IDC_FONT_SIZE), c.fontText) << label;
        // Nothing was edited, so a difference from the stored value comes from showing it: 40
        // became the text 21, and direction 7 found no item in a list of four and became -1.
        page.Store(controls);
        EXPECT_EQ(settings.ToolTipBalloon, c.storedBalloon) << label;
        EXPECT_EQ(settings.ToolTipDirection, c.storedDirection) << label;
        EXPECT_EQ(settings.ToolTipShadow, c.storedShadow) << label;
        EXPECT_EQ(settings.ToolTipColors, c.storedColors) << label;
        EXPECT_EQ(settings.ToolTipFontSize, c.storedFontSize) << label;
    }
}

TEST_F(ToolTipViewPageTest, StoreTakesTheChoicesAndTheTypedSizeUnclampedThenAppliesTheLook) {
    Open();
    // Item 0 of the shape list is the balloon and is stored as 1; the other lists store the index
    // itself.
    controls.SetSelection(IDC_TOOLTIP_SHAPE, 0);
    controls.SetSelection(IDC_TOOLTIP_DIRECTION, 2);
    controls.SetSelection(IDC_TOOLTIP_COLORS, 2);
    controls.SetText(IDC_FONT_SIZE, u"99");
    page.Store(controls);
    EXPECT_EQ(settings.ToolTipBalloon, 1);
    EXPECT_EQ(settings.ToolTipDirection, 2);
    EXPECT_EQ(settings.ToolTipColors, 2);
    EXPECT_EQ(settings.ToolTipFontSize, 99);
    // Opening the page does not apply the look, so the single call comes from Store.
    EXPECT_EQ(tip.applied, 1);
    // Shown clamped the next time the page becomes current.
    page.Load(controls);
    EXPECT_EQ(controls.Text(IDC_FONT_SIZE), u"21");
}

TEST_F(ToolTipViewPageTest, AnEmptySizeFieldStoresZero) {
    Open();
    controls.SetText(IDC_FONT_SIZE, u"");
    page.Store(controls);
    // Neither the earlier size nor the minimum of 10 takes the place of the empty field.
    EXPECT_EQ(settings.ToolTipFontSize, 0);
}

TEST_F(ToolTipViewPageTest, ListsAreSetOnlyWhenThePageIsFirstShown) {
    Open();
    // This is a choice not yet stored. Load must keep it although the setting now says 0, or
    // coming back to the page would lose it.
    controls.SetSelection(IDC_TOOLTIP_SHADOW, 2);
    settings.ToolTipShadow = 0;
    page.Load(controls);
    EXPECT_EQ(controls.Selection(IDC_TOOLTIP_SHADOW), 2);
}

}  // namespace
}  // namespace vokabix
