/*
 * Checks which calls ApplyTooltipLook makes on a tip for given settings. A RecordingTip writes
 * each call down as a string, and the tests compare the whole list or single entries by index.
 * With direction, shadow and colours in range there are nine calls in a fixed order: shape,
 * direction, shadow, fill, border, effect and three CSS classes. Values out of range leave their
 * calls out and so shift the later indexes.
 */
#include "tooltip/tip_look.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_tip.h"

namespace vokabix {
namespace {

using Calls = std::vector<std::string>;

Calls LookCalls(const Settings& settings) {
    RecordingTip tip;
    ApplyTooltipLook(settings, tip);
    return tip.calls;
}

// The silver scheme reuses its third fill colour for the border. The font sizes are built around
// the value's size: the word is 2 pixels larger and the counter 2 smaller, here 17, 15 and 13.
TEST(ApplyTooltipLook, DefaultsGiveSilverRectangleAboveRightWithLightShadow) {
    EXPECT_EQ(LookCalls(Settings{}),
              (Calls{"SetTipShape(0)", "SetTipDirection(16)", "SetTipShadow(6, 6, 25, 1, 7, 7)",
                     "SetTipFill(0xFFFFFF, 0xFFF7F0, 0xD0C0C0)", "SetTipBorder(0xD0C0C0, 1, 1)",
                     "SetTipEffect(13, 5)", "SetTipCssClass(.word, font-size: 17px)",
                     "SetTipCssClass(.value, font-size: 15px)",
                     "SetTipCssClass(.count, font-size: 13px)"}));
}

// Any balloon value other than 0 gives shape 1, hence the 7. The standard scheme fills with one
// colour three times, takes a black border and effect 0, where the other two schemes use 13.
TEST(ApplyTooltipLook, StandardSchemeDarkShadowBalloonBelowLeft) {
    Settings settings;
    settings.ToolTipBalloon = 7;
    settings.ToolTipDirection = 2;
    settings.ToolTipShadow = 2;
    settings.ToolTipColors = 0;
    settings.ToolTipFontSize = 16;
    EXPECT_EQ(LookCalls(settings),
              (Calls{"SetTipShape(1)", "SetTipDirection(1)", "SetTipShadow(6, 6, 50, 1, 7, 7)",
                     "SetTipFill(0xE1FFFF, 0xE1FFFF, 0xE1FFFF)", "SetTipBorder(0x000000, 1, 1)",
                     "SetTipEffect(0, 5)", "SetTipCssClass(.word, font-size: 18px)",
                     "SetTipCssClass(.value, font-size: 16px)",
                     "SetTipCssClass(.count, font-size: 14px)"}));
}

// No shadow is still a call, with both offsets 0, so it switches off a shadow set earlier.
TEST(ApplyTooltipLook, GoldSchemeNoShadowAboveLeft) {
    Settings settings;
    settings.ToolTipDirection = 0;
    settings.ToolTipShadow = 0;
    settings.ToolTipColors = 2;
    const Calls calls = LookCalls(settings);
    // The range taken below reaches up to the sixth call, so a shorter list has to stop the test
    // here.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(Calls(calls.begin() + 1, calls.begin() + 6),
              (Calls{"SetTipDirection(17)", "SetTipShadow(0, 0, 50, 1, 7, 7)",
                     "SetTipFill(0x94FFFF, 0x84E7FF, 0x00CFFF)", "SetTipBorder(0x00CFFF, 1, 1)",
                     "SetTipEffect(13, 5)"}));
}

// The direction setting and the tip's direction are numbered differently: 0, 2 and 3 become 17, 1
// and 0. In the tip's number 1 stands for left and 16 for above, so below right has neither.
TEST(ApplyTooltipLook, BelowRightIsDirectionZero) {
    Settings settings;
    settings.ToolTipDirection = 3;
    EXPECT_EQ(LookCalls(settings)[1], "SetTipDirection(0)");
}

struct OutOfRangeCase {
    const char* name;
    std::int32_t direction;
    std::int32_t shadow;
    std::int32_t colors;
};

// GoogleTest finds this by the type's namespace and prints the name for a failing case, not the
// raw bytes of the struct.
void PrintTo(const OutOfRangeCase& c, std::ostream* out) {
    *out << c.name;
}

class OutOfRangeLook : public testing::TestWithParam<OutOfRangeCase> {};

// All three settings are out of range at once. The colours decide fill, border and effect
// together, so five calls fall away and only the shape and the three classes remain.
TEST_P(OutOfRangeLook, MakesNoCallForThoseValues) {
    Settings settings;
    settings.ToolTipDirection = GetParam().direction;
    settings.ToolTipShadow = GetParam().shadow;
    settings.ToolTipColors = GetParam().colors;
    EXPECT_EQ(LookCalls(settings),
              (Calls{"SetTipShape(0)", "SetTipCssClass(.word, font-size: 17px)",
                     "SetTipCssClass(.value, font-size: 15px)",
                     "SetTipCssClass(.count, font-size: 13px)"}));
}

// 4, 3 and 3 are the first values past the end of each range, while -1 checks that negative
// numbers are not taken for valid ones.
const OutOfRangeCase kOutOfRange[] = {
    {"JustAbove", 4, 3, 3},
    {"Negative", -1, -1, -1},
    {"Large", 7, 1000, 0x7FFFFFFF},
};
INSTANTIATE_TEST_SUITE_P(All, OutOfRangeLook, testing::ValuesIn(kOutOfRange));

// Both calls go to the same tip. The second makes no direction call, so the tip keeps what the
// first one set, not a default.
TEST(ApplyTooltipLook, OutOfRangeDirectionKeepsTheDirectionBefore) {
    RecordingTip tip;
    Settings settings;
    settings.ToolTipDirection = 2;
    ApplyTooltipLook(settings, tip);
    settings.ToolTipDirection = 7;
    ApplyTooltipLook(settings, tip);
    EXPECT_EQ(tip.GetTipDirection(), kTipBelowLeft);
}

// No limit is applied to 40, which gives 42 for the word. With -1 the value is printed as
// 4294967295, and adding 2 wraps round to 1. The counter does not wrap and stays at 13.
TEST(ApplyTooltipLook, StoredSizesOutsideTheOfferedRangeAreWrittenAsUnsigned) {
    Settings settings;
    settings.ToolTipFontSize = 40;
    EXPECT_EQ(LookCalls(settings)[6], "SetTipCssClass(.word, font-size: 42px)");
    settings.ToolTipFontSize = -1;
    const Calls calls = LookCalls(settings);
    EXPECT_EQ(calls[6], "SetTipCssClass(.word, font-size: 1px)");
    EXPECT_EQ(calls[7], "SetTipCssClass(.value, font-size: 4294967295px)");
    EXPECT_EQ(calls[8], "SetTipCssClass(.count, font-size: 13px)");
}

}  // namespace
}  // namespace vokabix
