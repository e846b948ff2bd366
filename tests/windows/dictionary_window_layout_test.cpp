/*
 * Fixes the numbers of the dictionary window's layout at 96 and 144 dpi. The width from
 * DictionaryListWidth goes into both LayOutDictionaryWindow and DictionaryWindowLimits, so a wrong
 * width there shifts everything to its right and the size limits too.
 */
#include "windows/dictionary_window_layout.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

// The search field and two button sizes, used as passed. The word list takes its width, 158, from
// the search field.
const KeptSizes kKept{{158, 20}, {24, 24}, {24, 24}};

TEST(DictionaryWindowLayout, PlacesEveryControlByTheTableAt96Dpi) {
    const int l = DictionaryListWidth(false, true, 17, 96);
    ASSERT_EQ(l, 168);
    const DictionaryWindowLayout layout = LayOutDictionaryWindow(700, 300, l, kKept, 96);
    EXPECT_EQ(layout.dictionaryList, (ControlRect{2, 5, 168, 294}));
    // Places follow the list width: 168 + 6 gives 174 here and 168 + 169 gives 337 for the first
    // button.
    EXPECT_EQ(layout.searchField, (ControlRect{174, 5, 158, 20}));
    EXPECT_EQ(layout.addButton, (ControlRect{337, 5, 24, 24}));
    EXPECT_EQ(layout.deleteButton, (ControlRect{364, 5, 24, 24}));
    EXPECT_EQ(layout.changeButton, (ControlRect{391, 5, 24, 24}));
    EXPECT_EQ(layout.wordList, (ControlRect{174, 33, 158, 265}));
    EXPECT_EQ(layout.translationView, (ControlRect{337, 33, 361, 265}));
    // Counted from the right edge: 700 - 28.
    EXPECT_EQ(layout.onTopButton, (ControlRect{672, 5, 24, 24}));
}

TEST(DictionaryWindowLayout, DistancesGrowWithTheDpiAndKeptSizesStay) {
    const int l = DictionaryListWidth(false, false, 26, 144);
    ASSERT_EQ(l, 252);
    const KeptSizes kept{{237, 30}, {36, 36}, {36, 36}};
    const DictionaryWindowLayout layout = LayOutDictionaryWindow(1000, 450, l, kept, 144);
    // The factor is 1.5 and halves round up: 5 becomes 7.5 and then 8, just as 169 becomes 254 for
    // the add button.
    EXPECT_EQ(layout.dictionaryList, (ControlRect{3, 8, 252, 441}));
    EXPECT_EQ(layout.searchField, (ControlRect{261, 8, 237, 30}));
    EXPECT_EQ(layout.addButton.x, 252 + 254);
    EXPECT_EQ(layout.wordList, (ControlRect{261, 50, 237, 397}));
    EXPECT_EQ(layout.translationView, (ControlRect{506, 50, 1000 - 252 - 257, 397}));
    EXPECT_EQ(layout.onTopButton.x, 1000 - 42);
}

TEST(DictionaryWindowLayout, IconsOnlyListTakesItsScrollBarWhenShown) {
    EXPECT_EQ(DictionaryListWidth(true, false, 17, 96), 40);
    EXPECT_EQ(DictionaryListWidth(true, true, 17, 96), 57);
    // Only the 40 is scaled, to 60; the scroll bar's 26 is added as passed.
    EXPECT_EQ(DictionaryListWidth(true, true, 26, 144), 86);
}

TEST(DictionaryWindowLayout, SizeLimitsFollowTheListWidthAndTheCaption) {
    const SizeLimits full = DictionaryWindowLimits(168, 23, 96);
    // Widths are the list plus 356 or 495, heights the caption plus 188 or 327. At 144 dpi these
    // added parts grow, 356 to 534 and 327 to 491, while list and caption are used as passed.
    EXPECT_EQ(full.minWidth, 524);
    EXPECT_EQ(full.maxWidth, 663);
    EXPECT_EQ(full.minHeight, 211);
    EXPECT_EQ(full.maxHeight, 350);
    // Icons only: the limits shrink by what the list gave up.
    const SizeLimits icons = DictionaryWindowLimits(40, 23, 96);
    EXPECT_EQ(full.minWidth - icons.minWidth, 128);
    EXPECT_EQ(full.maxWidth - icons.maxWidth, 128);
    const SizeLimits large = DictionaryWindowLimits(252, 34, 144);
    EXPECT_EQ(large.minWidth, 252 + 534);
    EXPECT_EQ(large.maxHeight, 34 + 491);
}

}  // namespace
}  // namespace vokabix
