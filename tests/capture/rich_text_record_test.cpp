/*
 * Builds capture records byte by byte and checks what ParseRichTextRecord and ParseRichTextWordBox
 * accept, cut short or refuse. Units, Bytes and Box lay a record out as the parsers read it: start
 * and end in one 16-bit unit each, the text, a NUL unit and, for the word box, four 32-bit values.
 * Without then cuts bytes off the end to damage it. A table drives the text parser, while separate
 * tests cover the box and a span shorter than its buffer.
 */
#include "capture/rich_text_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vokabix {
namespace {

// Writes the low byte first whatever the host's byte order: U+041F becomes 1F 04.
std::vector<std::byte> Bytes(std::u16string_view units) {
    std::vector<std::byte> bytes;
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<std::byte>(unit & 0xFF));
        bytes.push_back(static_cast<std::byte>(unit >> 8));
    }
    return bytes;
}

// Adds no terminator, so that a case can append one or leave it out.
std::u16string Units(std::uint16_t start, std::uint16_t end, std::u16string_view text) {
    // The braces choose the list constructor: two characters, not a count and a fill character.
    std::u16string units{static_cast<char16_t>(start), static_cast<char16_t>(end)};
    units += text;
    return units;
}

struct RecordCase {
    std::string name;
    std::uint64_t dataId;
    std::vector<std::byte> data;
    // Empty when the record must be refused, which differs from an accepted record with an empty
    // text.
    std::optional<std::u16string> text;
    std::int32_t start = 0;
    std::int32_t end = 0;

    friend void PrintTo(const RecordCase& tested, std::ostream* out) { *out << tested.name; }
};

// The count must not exceed the size, or the unsigned subtraction wraps.
std::vector<std::byte> Without(std::vector<std::byte> bytes, std::size_t count) {
    bytes.resize(bytes.size() - count);
    return bytes;
}

class Records : public testing::TestWithParam<RecordCase> {};

TEST_P(Records, AreReadAsUntrustedInput) {
    const RecordCase& c = GetParam();

    const std::optional<CaptureRequest> request = ParseRichTextRecord(c.dataId, c.data);

    // Fatal, so that below this line c.text holds a value whenever the request does.
    ASSERT_EQ(request.has_value(), c.text.has_value());
    if (request) {
        EXPECT_EQ(request->text, *c.text);
        EXPECT_EQ(request->start, c.start);
        EXPECT_EQ(request->end, c.end);
    }
}

// The sizes come from two bytes a unit: start, end and NUL make six, one less is five. In
// HalfAUnitAtTheEndIsLeftOut, nine bytes hold four whole units, so the text is "on" and the end of
// 3 is clamped to 2.
INSTANTIATE_TEST_SUITE_P(
    CopyData, Records,
    testing::Values(RecordCase{"WellFormed", 0, Bytes(Units(4, 8, u"one two three") + u'\0'),
                               u"one two three", 4, 8},
                    RecordCase{"CyrillicText", 0, Bytes(Units(7, 10, u"Привет мир") + u'\0'),
                               u"Привет мир", 7, 10},
                    RecordCase{"OtherDataIdIsRefused", 1, Bytes(Units(0, 3, u"one") + u'\0'),
                               std::nullopt},
                    RecordCase{"FiveBytesAreRefused", 0,
                               Without(Bytes(Units(0, 0, u"") + u'\0'), 1), std::nullopt},
                    RecordCase{"SixBytesHoldAnEmptyText", 0, Bytes(Units(0, 0, u"") + u'\0'), u""},
                    RecordCase{"MissingTerminatorEndsAtTheData", 0, Bytes(Units(0, 3, u"one two")),
                               u"one two", 0, 3},
                    RecordCase{"HalfAUnitAtTheEndIsLeftOut", 0,
                               Without(Bytes(Units(0, 3, u"one")), 1), u"on", 0, 2},
                    RecordCase{"TextEndsAtItsTerminator", 0,
                               Bytes(Units(0, 3, u"one") + u'\0' + u"secret"), u"one", 0, 3},
                    RecordCase{"StartAndEndAreClampedToTheText", 0,
                               Bytes(Units(900, 65535, u"abc") + u'\0'), u"abc", 3, 3}),
    [](const testing::TestParamInfo<RecordCase>& tested) { return tested.param.name; });

// The signed 32-bit values as the record carries them, two units each.
std::u16string Box(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    std::u16string units;
    for (const std::int32_t value : {left, top, right, bottom}) {
        // Splitting works on the unsigned bits: -1500 is 0xFFFFFA24, stored as 0xFA24 and then
        // 0xFFFF.
        const auto bits = static_cast<std::uint32_t>(value);
        units += static_cast<char16_t>(bits & 0xFFFF);
        units += static_cast<char16_t>(bits >> 16);
    }
    return units;
}

TEST(RichTextWordBox, FollowsTheTerminatorAndMayLieLeftOfAndAboveThePrimaryMonitor) {
    const std::vector<std::byte> data =
        Bytes(Units(0, 3, u"one") + u'\0' + Box(-1500, -300, -1460, -283));
    EXPECT_EQ(ParseRichTextWordBox(data), (TipRect{-1500, -300, -1460, -283}));
    const std::optional<CaptureRequest> request = ParseRichTextRecord(0, data);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->text, u"one");
}

// The left of 500 lies beyond the right of 20, so the two are swapped, while top and bottom stay
// as given.
TEST(RichTextWordBox, OfAWrappedWordSpansItsColumns) {
    const std::vector<std::byte> data = Bytes(Units(0, 3, u"one") + u'\0' + Box(500, 10, 20, 44));
    EXPECT_EQ(ParseRichTextWordBox(data), (TipRect{20, 10, 500, 44}));
}

// In order: no box after the terminator, a box with 15 of its 16 bytes, a box of zero width (5 to
// 5), and a long text without the terminator that a box has to follow.
TEST(RichTextWordBox, IsNothingWhenMissingCutOrEmpty) {
    EXPECT_FALSE(ParseRichTextWordBox(Bytes(Units(0, 3, u"one") + u'\0')));
    EXPECT_FALSE(
        ParseRichTextWordBox(Without(Bytes(Units(0, 3, u"one") + u'\0' + Box(1, 2, 3, 4)), 1)));
    EXPECT_FALSE(ParseRichTextWordBox(Bytes(Units(0, 3, u"one") + u'\0' + Box(5, 8, 5, 20))));
    EXPECT_FALSE(ParseRichTextWordBox(Bytes(Units(0, 3, u"one two three four"))));
}

// Eight bytes are four units: start, end, "a" and "b". The units of "cdef" still lie behind the
// span, so reading too far would show as a longer text.
TEST(RichTextRecord, NeverReadsBeyondTheData) {
    const std::vector<std::byte> buffer = Bytes(Units(0, 2, u"abcdef"));

    const std::optional<CaptureRequest> request =
        ParseRichTextRecord(0, std::span(buffer).first(8));

    ASSERT_TRUE(request);
    EXPECT_EQ(request->text, u"ab");
}

}  // namespace
}  // namespace vokabix
