/*
 * Draws owner-drawn menu items into an off-screen bitmap and compares single pixels, and also
 * checks measuring and text changes. The fixture's menu has a text item at position 0, a separator
 * at 1 and a text item at 2. DataOf reads the value stored with an item, and the tests hand it
 * back in the draw and measure structures as Windows would, so the menu is never shown.
 */
#include "platform/menu_xp_win.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 22;

// Draws menu items into a bitmap and reads the colours back.
class MenuXPTest : public ::testing::Test {
protected:
    MenuXPTest() : screen_(nullptr), dc_(screen_.get()) {
        // Made from the screen DC, because a new memory DC holds a monochrome bitmap and one
        // compatible with it would lose the colours.
        bitmap_.reset(::CreateCompatibleBitmap(screen_.get(), kWidth, kHeight));
        select_.emplace(dc_.get(), bitmap_.get());
        menu_.CreatePopup();
        menu_.AppendItem(140, L"Выключить", nullptr);
        menu_.AppendSeparator();
        menu_.AppendItem(145, L"Закрыть", nullptr);
    }

    ULONG_PTR DataOf(UINT position) const {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        ::GetMenuItemInfoW(menu_.Handle(), position, TRUE, &info);
        return info.dwItemData;
    }

    bool Draw(UINT position, UINT state) const {
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_MENU;
        draw.itemID = position;
        draw.itemState = state;
        draw.hDC = dc_.get();
        draw.rcItem = RECT{0, 0, kWidth, kHeight};
        draw.itemData = DataOf(position);
        return menu_.DrawItem(draw);
    }

    COLORREF Pixel(int x, int y) const { return ::GetPixel(dc_.get(), x, y); }

    WindowDc screen_;
    MemoryDc dc_;
    UniqueBitmap bitmap_;
    // Declared after dc_ and bitmap_ so that it is destroyed before them: a bitmap cannot be
    // deleted while it is selected into a DC.
    std::optional<SelectObjectScope> select_;
    CMenuXP menu_;
};

TEST_F(MenuXPTest, ItemsAreDrawnInTheIconColumnStyle) {
    ASSERT_TRUE(Draw(0, 0));
    // COLORREF is ordered blue, green, red: 0xC8D0D4 is red D4, green D0, blue C8.
    EXPECT_EQ(Pixel(2, 2), 0xC8D0D4u);
    EXPECT_EQ(Pixel(kWidth - 2, 2), 0xF7F8F9u);
}

TEST_F(MenuXPTest, SelectedItemIsHighlighted) {
    ASSERT_TRUE(Draw(2, ODS_SELECTED));
    EXPECT_EQ(Pixel(2, 2), 0xFF9966u);
    EXPECT_EQ(Pixel(kWidth - 2, 2), 0xFF9966u);
}

TEST_F(MenuXPTest, ForeignItemsAreLeftToOthers) {
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_MENU;
    draw.hDC = dc_.get();
    // A value this menu did not hand out; it must be refused, not followed as a pointer.
    draw.itemData = 12345;
    EXPECT_FALSE(menu_.DrawItem(draw));
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemData = 12345;
    EXPECT_FALSE(menu_.MeasureItem(nullptr, measure));
}

TEST_F(MenuXPTest, SeparatorIsThinAndTextItemsFitTheirText) {
    MEASUREITEMSTRUCT separator{};
    separator.CtlType = ODT_MENU;
    separator.itemData = DataOf(1);
    ASSERT_TRUE(menu_.MeasureItem(nullptr, separator));
    MEASUREITEMSTRUCT item{};
    item.CtlType = ODT_MENU;
    item.itemData = DataOf(0);
    ASSERT_TRUE(menu_.MeasureItem(nullptr, item));
    EXPECT_LT(separator.itemHeight, item.itemHeight);
    EXPECT_GT(item.itemWidth, 40u);
}

TEST_F(MenuXPTest, ChangedTextIsKept) {
    menu_.SetItemText(140, L"Включить");
    EXPECT_EQ(menu_.ItemText(140), L"Включить");
    // An unknown id gives empty text.
    EXPECT_EQ(menu_.ItemText(999), L"");
}

}  // namespace
}  // namespace vokabix
