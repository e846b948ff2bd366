#include "text/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vokabix {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
    const std::u16string text = u"abc Жук 中 \U0001F600";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
    EXPECT_EQ(Utf16ToUtf8(u"Жук"), "Жук");
}

TEST(Utf8, InvalidInputBecomesReplacementCharacters) {
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD");  // overlong
    EXPECT_EQ(Utf8ToUtf16("\xE2\x82"), u"\uFFFD");  // truncated
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

// ASCII is taken eight bytes at a time and two-byte letters apart from the rest: every
// kind of sequence must come out the same wherever it falls against those steps.
TEST(Utf8, ConvertsEverySequenceAtEveryPlaceOfTheFastSteps) {
    const std::u16string pieces[] = {u"a", u"Ж", u"中", u"\U0001F600", u"é", u"\u0080"};
    for (std::size_t lead = 0; lead < 17; ++lead) {
        for (const std::u16string& piece : pieces) {
            const std::u16string text = std::u16string(lead, u'x') + piece + u"tail words";
            EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
        }
        const std::string ascii(lead, 'x');
        EXPECT_EQ(Utf8ToUtf16(ascii + "\xD0"), std::u16string(lead, u'x') + u"\uFFFD");
        EXPECT_EQ(Utf8ToUtf16(ascii + "\xD0"
                                      "a"),
                  std::u16string(lead, u'x') + u"\uFFFDa");
        EXPECT_EQ(Utf8ToUtf16(ascii + "\xC1\xBF"), std::u16string(lead, u'x') + u"\uFFFD");
        EXPECT_EQ(Utf8ToUtf16(ascii + "\x80"
                                      "abcdefgh"),
                  std::u16string(lead, u'x') + u"\uFFFDabcdefgh");
    }
}

// Runs of every kind and length, side by side: each piece converts on its own, so the
// whole must be the pieces' conversions one after the other.
TEST(Utf8, MixedRunsConvertAsTheirPieces) {
    struct Piece {
        std::string_view utf8;
        std::u16string_view text;
    };
    const Piece pieces[] = {{"a", u"a"},
                            {" ", u" "},
                            {"0123456789", u"0123456789"},
                            {"слово", u"слово"},
                            {"Ж", u"Ж"},
                            {"я", u"я"},
                            {"\xC2\x80", u"\u0080"},
                            {"\xDF\xBF", u"\u07FF"},
                            {"中", u"中"},
                            {"\xF0\x9F\x98\x80", u"\U0001F600"},
                            {"\xFF", u"\uFFFD"},
                            {"\xC1\xBF", u"\uFFFD"},
                            {"\xD0"
                             "a",
                             u"\uFFFDa"},
                            {"\x80", u"\uFFFD"}};
    std::mt19937 random(8);
    for (int round = 0; round < 3000; ++round) {
        std::string utf8;
        std::u16string expected;
        const std::size_t count = random() % 60;
        // Long runs of one kind as well as a mix, so that the sixteen-byte step is taken.
        const std::size_t kinds = round % 3 == 0 ? 1 : std::size(pieces);
        const std::size_t first = random() % std::size(pieces);
        for (std::size_t i = 0; i < count; ++i) {
            const Piece& piece = pieces[(first + random() % kinds) % std::size(pieces)];
            utf8 += piece.utf8;
            expected += piece.text;
        }
        ASSERT_EQ(Utf8ToUtf16(utf8), expected) << round;
    }
}

TEST(Utf8, ConversionIntoAStringReplacesWhatItHeld) {
    std::u16string line = u"a much longer line held before";
    Utf8ToUtf16("Жук", line);
    EXPECT_EQ(line, u"Жук");
    Utf8ToUtf16("", line);
    EXPECT_EQ(line, u"");
}

}  // namespace
}  // namespace vokabix
