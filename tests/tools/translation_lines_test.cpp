/*
 * Pins how TranslationLines cuts a text at its tabs: there is one piece more than there are tabs,
 * empty ones included, but an empty text has none.
 */
#include "translation_lines.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

using Lines = std::vector<std::u16string_view>;

TEST(TranslationLines, SplitsAtEveryTab) {
    EXPECT_EQ(TranslationLines(u"выключать\tсворачивать"), (Lines{u"выключать", u"сворачивать"}));
    EXPECT_EQ(TranslationLines(u"one"), (Lines{u"one"}));
    EXPECT_EQ(TranslationLines(u"a=b c"), (Lines{u"a=b c"}));
}

TEST(TranslationLines, KeepsEmptyPiecesButNotAnEmptyTranslation) {
    EXPECT_EQ(TranslationLines(u""), Lines{});
    EXPECT_EQ(TranslationLines(u"\t"), (Lines{u"", u""}));
    EXPECT_EQ(TranslationLines(u"a\t\tb\t"), (Lines{u"a", u"", u"b", u""}));
}

}  // namespace
}  // namespace vokabix
