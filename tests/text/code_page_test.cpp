/*
 * Checks conversion between bytes in a numbered code page and UTF-16 text, in both directions. One
 * table of known bytes serves the decoding and the encoding test, and a round trip of all 256 byte
 * values covers each code page in full. TextToBytes also tells whether anything had to be
 * replaced, so tests check that flag beside the bytes. Unknown numbers fall back to 1251, while
 * kUtf16CodePage passes the units through, low byte first.
 */
#include "text/code_page.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

// One byte and the single unit it stands for. A row must hold both ways, so a byte whose unit
// another byte shares does not belong here.
struct KnownByte {
    int codePage;
    unsigned char byte;
    char16_t unit;
};

// A few well-known letters of each table, and undefined bytes that decode to the
// code point of the same number.
const KnownByte kKnownBytes[] = {
    {1251, 0xC0, u'А'}, {1251, 0xFF, u'я'}, {1251, 0xA8, u'Ё'}, {1251, 0xB8, u'ё'},
    {1251, 0x98, 0x0098}, {1251, 0x88, u'€'}, {1252, 0xE9, u'é'}, {1252, 0x81, 0x0081},
    {1252, 0x80, u'€'}, {1250, 0x8A, u'Š'}, {1253, 0xC1, u'Α'}, {1254, 0xF0, u'ğ'},
    {1255, 0xE0, u'א'}, {1256, 0xC7, u'ا'}, {1257, 0xE0, u'ą'}, {1258, 0xD2, 0x0309},
    {874, 0xA1, u'ก'}, {866, 0x80, u'А'}, {866, 0xF1, u'ё'}, {20866, 0xC1, u'а'},
    {20866, 0xE1, u'А'}, {0, 0xC0, u'А'}, {12345, 0xC0, u'А'},
};

TEST(CodePage, BytesToText_DecodesKnownBytes) {
    for (const auto& known : kKnownBytes) {
        // A char may be signed, so bytes from 0x80 up can be negative; the cast keeps their bits.
        const std::string bytes(1, static_cast<char>(known.byte));
        EXPECT_EQ(BytesToText(bytes, known.codePage), std::u16string(1, known.unit))
            << "code page " << known.codePage << " byte " << int(known.byte);
    }
}

TEST(CodePage, TextToBytes_EncodesKnownLettersWithoutReplacement) {
    for (const auto& known : kKnownBytes) {
        const ConvertedBytes converted = TextToBytes(std::u16string(1, known.unit), known.codePage);
        EXPECT_FALSE(converted.replaced) << "code page " << known.codePage;
        EXPECT_EQ(converted.bytes, std::string(1, static_cast<char>(known.byte)));
    }
}

TEST(CodePage, EveryByteRoundTripsInEveryTable) {
    // The way back works only if no two bytes of a table share a unit. Undefined bytes need a unit
    // of their own too, as 0x98 in 1251 gives U+0098.
    for (int codePage : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 866, 20866}) {
        std::string all;
        for (int b = 0; b < 256; ++b) {
            all.push_back(static_cast<char>(b));
        }
        const ConvertedBytes back = TextToBytes(BytesToText(all, codePage), codePage);
        EXPECT_FALSE(back.replaced) << codePage;
        EXPECT_EQ(back.bytes, all) << codePage;
    }
}

TEST(CodePage, TextToBytes_ReplacesWhatTheCodePageCannotSpell) {
    // 1251 has neither é nor 日. Each becomes one question mark, and the flag tells them from
    // question marks that were in the text.
    const ConvertedBytes converted = TextToBytes(u"sé日", 1251);
    EXPECT_TRUE(converted.replaced);
    EXPECT_EQ(converted.bytes, "s??");
}

TEST(CodePage, Utf16IsTakenAsItIs) {
    const ConvertedBytes converted = TextToBytes(u"Я\U0001F600", kUtf16CodePage);
    EXPECT_FALSE(converted.replaced);
    // Я is U+042F and gives 2F 04; the emoji is the pair D83D DE00 and gives 3D D8 00 DE. The
    // length 6 is spelled out because the literal holds a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(converted.bytes, std::string("\x2F\x04\x3D\xD8\x00\xDE", 6));
    EXPECT_EQ(BytesToText(converted.bytes, kUtf16CodePage), u"Я\U0001F600");
}

TEST(CodePage, Utf16OfOddLengthIgnoresTheLastByte) {
    // Three bytes are one unit and a half: 0x61 0x00 gives a, and the b is dropped.
    EXPECT_EQ(BytesToText(std::string("a\0b", 3), kUtf16CodePage), u"a");
}

TEST(CodePage, EmptyTextGivesNoBytesAndNoReplacement) {
    const ConvertedBytes converted = TextToBytes(u"", 1251);
    EXPECT_TRUE(converted.bytes.empty());
    EXPECT_FALSE(converted.replaced);
}

TEST(CodePage, UnknownNumbersStandForTheThreadCodePage) {
    EXPECT_EQ(EffectiveCodePage(0), 1251);
    // This is the Windows number for UTF-8, yet here it counts as unknown and gives 1251 like the
    // others.
    EXPECT_EQ(EffectiveCodePage(65001), 1251);
    EXPECT_EQ(EffectiveCodePage(1), 1251);
    EXPECT_EQ(EffectiveCodePage(1252), 1252);
    // Not every number without a byte table falls back: -1 comes back as it is.
    EXPECT_EQ(EffectiveCodePage(-1), -1);
}

}  // namespace
}  // namespace vokabix
