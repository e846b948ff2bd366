#include "text/utf8.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
    const std::u16string text = u"abc Жук 中 \U0001F600";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    EXPECT_EQ(Utf16ToUtf8(u"Жук"), "Жук");
}

TEST(Utf8, InvalidInputBecomesReplacementCharacters) {
    EXPECT_EQ(Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD");   // overlong
    EXPECT_EQ(Utf8ToUtf16("\xE2\x82"), u"\uFFFD");    // truncated
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace vokabix
