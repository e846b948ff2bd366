/*
 * Checks which single UTF-16 units count as a letter or digit, whatever their script.
 */
#include "text/char_class.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

TEST(CharClass, LettersOfEveryScriptAndDigitsCount) {
    // The last unit, U+0301, is a combining accent; it counts although it is neither a letter nor
    // a digit itself.
    for (char16_t unit : std::u16string(u"aZяЁéßΩא中ก09٣\u0301")) {
        EXPECT_TRUE(IsLetterOrDigit(unit)) << int(unit);
    }
}

TEST(CharClass, PunctuationSymbolsAndSpaceDoNot) {
    for (char16_t unit : std::u16string(u" \t\r\n-_'.,;:!?\"()[]{}+=<>@#$%^&*/\\|~`«»—€\u00A0")) {
        EXPECT_FALSE(IsLetterOrDigit(unit)) << int(unit);
    }
    // A zero unit and half of a surrogate pair do not count either.
    EXPECT_FALSE(IsLetterOrDigit(0));
    EXPECT_FALSE(IsLetterOrDigit(0xD800));
}

}  // namespace
}  // namespace vokabix
