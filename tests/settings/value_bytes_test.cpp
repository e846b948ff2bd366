/*
 * Pins the byte layout of stored values, little-endian numbers and UTF-16 text, by comparing the
 * conversions with bytes written out by hand.
 */
#include "settings/value_bytes.h"

#include <gtest/gtest.h>

#include "raw_bytes.h"

namespace vokabix {
namespace {

TEST(ValueBytes, DwordIsLittleEndian) {
    EXPECT_EQ(DwordBytes(0x12345678), Raw({0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(DwordFromBytes(Raw({0x78, 0x56, 0x34, 0x12})), 0x12345678u);
}

// Missing high bytes count as zero, with no sign extension: FF is 255, not -1, and no bytes at all
// give 0.
TEST(ValueBytes, ShortDwordIsZeroExtended) {
    EXPECT_EQ(DwordFromBytes(Raw({0xFF})), 0xFFu);
    EXPECT_EQ(DwordFromBytes(Raw({0x01, 0x02})), 0x0201u);
    EXPECT_EQ(DwordFromBytes({}), 0u);
}

TEST(ValueBytes, StringIsUtf16LittleEndianWithoutTerminator) {
    EXPECT_EQ(StringBytes(u"A\u0416"), Raw({0x41, 0x00, 0x16, 0x04}));
    EXPECT_TRUE(StringBytes(u"").empty());
    EXPECT_EQ(StringFromBytes(Raw({0x41, 0x00, 0x16, 0x04})), u"A\u0416");
}

// A lone last byte is half a character and is dropped, so 41 00 42 reads as "A".
TEST(ValueBytes, StringEndsAtFirstNulAndIgnoresOddByte) {
    EXPECT_EQ(StringFromBytes(Raw({0x41, 0x00, 0x00, 0x00, 0x42, 0x00})), u"A");
    EXPECT_EQ(StringFromBytes(Raw({0x41, 0x00, 0x42})), u"A");
}

}  // namespace
}  // namespace vokabix
