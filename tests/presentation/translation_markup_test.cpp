/*
 * Compares the generated tooltip markup with complete expected strings, converted to UTF-8 so that
 * a mismatch prints readably. The arguments are the word, the translation, the icon handle, the
 * number of the result and the count of results. Spacing and attribute order are part of the
 * comparison.
 */
#include "presentation/translation_markup.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace vokabix {
namespace {

TEST(TranslationMarkup, SingleResultHasNoCounter) {
    EXPECT_EQ(Utf16ToUtf8(TranslationMarkup(u"turn", u"• вращать", 4242, 1, 1)),
              "<table><tr><td><span class=word><b>turn</b></span><br=3><span class=value>• "
              "вращать</span></td><td width=7></td><td align=center><icon handle=4242 width=16 "
              "height=16></td></tr></table>");
}

TEST(TranslationMarkup, SeveralResultsShowNumberOfCount) {
    // 4294967295 is the largest 32-bit value, so the handle has to be printed as unsigned; a
    // signed conversion would give -1. With a count of 3 the "2/3" line appears below the icon,
    // and the \r\n inside the translation is left alone.
    EXPECT_EQ(Utf16ToUtf8(TranslationMarkup(u"turn off", u"• a\r\n• b", 4294967295u, 2, 3)),
              "<table><tr><td><span class=word><b>turn off</b></span><br=3><span class=value>• "
              "a\r\n• b</span></td><td width=7></td><td align=center><icon handle=4294967295 "
              "width=16 height=16><br><span class=count>2/3</span></td></tr></table>");
}

// The angle brackets and the entity pass through exactly as given, so markup inside dictionary
// text keeps its meaning for the tip.
TEST(TranslationMarkup, WordAndTranslationGoInUnescaped) {
    const std::u16string markup = TranslationMarkup(u"a<b>c", u"x&amp;", 1, 1, 1);
    EXPECT_NE(markup.find(u"<b>a<b>c</b>"), std::u16string::npos);
    EXPECT_NE(markup.find(u">x&amp;</span>"), std::u16string::npos);
}

TEST(NotFoundMarkup, QuotesTheWord) {
    EXPECT_EQ(Utf16ToUtf8(NotFoundMarkup(u"qwerty")),
              "<span class=value>Слово \"qwerty\" не найдено в словаре</span>");
}

}  // namespace
}  // namespace vokabix
