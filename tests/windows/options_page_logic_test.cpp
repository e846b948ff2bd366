/*
 * Checks that FieldNumber reads a text as a signed 32-bit number only if the whole text is one,
 * and that it undoes NumberText.
 */
#include "windows/options_page_logic.h"

#include <gtest/gtest.h>

#include <string>

namespace vokabix {
namespace {

struct NumberCase {
    std::u16string text;
    std::int32_t stored;
};

TEST(FieldNumber, ReadsASignedDecimalAndZeroForAnythingElse) {
    // Both limits of the range are read exactly, while 2147483648, one past the upper limit, gives
    // 0 and is not clamped.
    const NumberCase cases[] = {
        {u"15", 15},
        {u"007", 7},
        {u"40", 40},
        {u"-3", -3},
        {u"", 0},
        {u"-", 0},
        {u"1 5", 0},
        {u"12a", 0},
        {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"2147483648", 0},
        {u"99999999999999999999", 0},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(FieldNumber(c.text), c.stored) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(FieldNumber, ReadsBackWhatNumberTextWrites) {
    for (const std::int32_t value : {0, 6, 21, -1, 2147483647}) {
        EXPECT_EQ(FieldNumber(NumberText(value)), value);
    }
}

}  // namespace
}  // namespace vokabix
