#include "dictionaries/key_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary_bytes.h"

namespace vokabix {
namespace {

struct OrderCase {
    std::string first;
    std::string second;
};

void PrintTo(const OrderCase& tested, std::ostream* out) {
    *out << tested.first << " before " << tested.second;
}

class EightBitKeyOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(EightBitKeyOrder, PutsFirstBeforeSecond) {
    const KeyOrder order(false);
    const OrderCase& c = GetParam();
    EXPECT_LT(order.Compare(c.first, c.second), 0) << c.first << " / " << c.second;
    EXPECT_GT(order.Compare(c.second, c.first), 0) << c.second << " / " << c.first;
}

INSTANTIATE_TEST_SUITE_P(Cases, EightBitKeyOrder,
                         testing::Values(OrderCase{"abc", "b"}, OrderCase{"ab", "abc"},
                                         OrderCase{"apple", "Apple"}, OrderCase{"Apple", "APPLE"},
                                         OrderCase{"apple", "APPLE"}, OrderCase{"Apple", "apples"},
                                         OrderCase{"aB", "Ab"}, OrderCase{"a", "\xE0"},
                                         // Windows-1251 folding whatever the dictionary's code
                                         // page: Б (C1) folds to б (E1), which sorts after а (E0).
                                         OrderCase{Cp1251("а"), Cp1251("Б")},
                                         OrderCase{Cp1251("ёж"), Cp1251("Ёж")},
                                         OrderCase{Cp1251("яблоко"), Cp1251("Яблоко")}));

TEST(KeyOrder, EqualityIsExact) {
    const KeyOrder order(false);
    EXPECT_EQ(order.Compare("Apple", "Apple"), 0);
    EXPECT_NE(order.Compare("Apple", "apple"), 0);
    EXPECT_EQ(order.Compare("", ""), 0);
}

TEST(KeyOrder, FoldsUpperHalfBytesAsWindows1251) {
    const KeyOrder order(false);
    for (int upper = 0xC0; upper <= 0xDF; ++upper) {
        const std::string capital(1, static_cast<char>(upper));
        const std::string small(1, static_cast<char>(upper + 0x20));
        const std::string next(1, static_cast<char>(upper + 0x21));
        EXPECT_LT(order.Compare(small, capital), 0) << upper;
        if (upper < 0xDF) {
            EXPECT_LT(order.Compare(capital, next), 0) << upper;
        }
    }
}

TEST(KeyOrder, Utf16_ComparesUnitsNotBytes) {
    const KeyOrder order(true);
    // As bytes "я" (4F 04) would come before "z" (7A 00); as units it comes after.
    EXPECT_LT(order.Compare(Utf16Bytes("z"), Utf16Bytes("я")), 0);
    EXPECT_LT(order.Compare(Utf16Bytes("яблоко"), Utf16Bytes("Яблоко")), 0);
    EXPECT_LT(order.Compare(Utf16Bytes("Яблоки"), Utf16Bytes("яблоко")), 0);
    EXPECT_LT(order.Compare(Utf16Bytes("αβ"), Utf16Bytes("Αβγ")), 0);
    EXPECT_EQ(order.Compare(Utf16Bytes("Ёж"), Utf16Bytes("Ёж")), 0);
}

TEST(KeyOrder, SortsCaseVariantsNextToEachOtherLowerFirst) {
    std::vector<std::string> words = {"APPLE", "banana", "Apple", "apple", "Banana", "apples"};
    std::sort(words.begin(), words.end(),
              [order = KeyOrder(false)](const std::string& a, const std::string& b) {
                  return order.Compare(a, b) < 0;
              });
    EXPECT_EQ(words,
              (std::vector<std::string>{"apple", "Apple", "APPLE", "apples", "banana", "Banana"}));
}

// Searches trust the prefix wherever two prefixes differ, so it must never disagree
// with the full comparison.
TEST(KeyOrder, PrefixesNeverContradictTheFullOrder) {
    const std::vector<std::string> words = {
        "a",        "A",    "ab",   "aB",       "abcdefgh", "abcdefghi", "ABCDEFGHI",  "abcdefgH",
        "abcdefg",  "\xC0", "\xE0", "\xE0\xE0", "\xFF",     "z",         "zzzzzzzzzz", "\x01",
        "\x01\x01", "b a",  "ba",   "яблоко",   "Яблоко",   "ЯБЛОКИ",    "ё"};
    for (const bool utf16 : {false, true}) {
        const KeyOrder order(utf16);
        for (const std::string& a : words) {
            for (const std::string& b : words) {
                const std::string keyA = utf16 ? Utf16Bytes(a) : a;
                const std::string keyB = utf16 ? Utf16Bytes(b) : b;
                const std::uint64_t prefixA = order.PrefixOf(keyA);
                const std::uint64_t prefixB = order.PrefixOf(keyB);
                if (prefixA != prefixB) {
                    EXPECT_EQ(prefixA < prefixB, order.Compare(keyA, keyB) < 0)
                        << a << " / " << b << (utf16 ? " in UTF-16" : "");
                }
            }
        }
    }
}

// The UTF-16 prefix codes units in ranges of one, two and three bytes; keys built from the
// units at every range's edges, cut anywhere in a unit's code, must still agree.
TEST(KeyOrder, Utf16PrefixesAgreeAcrossTheEdgesOfTheirCode) {
    const std::u16string units = {0x0001, 0x001F, 0x0020, 0x0041, 0x007F, 0x0080, 0x00C0, 0x00DF,
                                  0x00E0, 0x00FF, 0x0100, 0x01FF, 0x0200, 0x042F, 0x0410, 0x0430,
                                  0x044F, 0x0451, 0x045F, 0x0460, 0x0301, 0x2028, 0xD83D, 0xFFFF};
    std::mt19937 random(17);
    std::uniform_int_distribution<std::size_t> pick(0, units.size() - 1);
    std::uniform_int_distribution<int> length(1, 10);
    std::vector<std::string> keys;
    for (int i = 0; i < 400; ++i) {
        std::u16string key(static_cast<std::size_t>(length(random)), u' ');
        for (char16_t& unit : key) {
            unit = units[pick(random)];
        }
        keys.push_back(TextToBytes(key, kUtf16CodePage).bytes);
    }
    const KeyOrder order(true);
    for (const std::string& a : keys) {
        for (const std::string& b : keys) {
            const std::uint64_t prefixA = order.PrefixOf(a);
            const std::uint64_t prefixB = order.PrefixOf(b);
            if (prefixA != prefixB) {
                ASSERT_EQ(prefixA < prefixB, order.Compare(a, b) < 0);
            }
        }
    }
}

// Whether the bytes of the shorter prefix, up to its last that is not zero, begin the longer.
bool BeginsWith(std::uint64_t longer, std::uint64_t shorter) {
    const int cut = shorter == 0 ? 64 : std::countr_zero(shorter) / 8 * 8;
    return cut == 64 || longer >> cut == shorter >> cut;
}

// Keys sorted by the full order: the prefixes never go down, keys equal but for case
// share theirs, and each begins with the prefix of its key one unit shorter. A unit coded
// wrongly lands among the wrong neighbours.
void ExpectPrefixesFollowTheFullOrder(const KeyOrder& order, std::vector<std::string> keys,
                                      const std::string& label) {
    std::sort(keys.begin(), keys.end(), [&order](const std::string& a, const std::string& b) {
        return order.Compare(a, b) < 0;
    });
    const std::size_t unitBytes = order.Utf16() ? 2 : 1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::uint64_t prefix = order.PrefixOf(keys[i]);
        const std::string shorter = keys[i].substr(0, keys[i].size() - unitBytes);
        ASSERT_TRUE(BeginsWith(prefix, order.PrefixOf(shorter))) << label << ", key " << i;
        if (i == 0) {
            continue;
        }
        const std::uint64_t before = order.PrefixOf(keys[i - 1]);
        ASSERT_LE(before, prefix) << label << ", key " << i;
        if (order.EqualIgnoringCase(keys[i - 1], keys[i])) {
            ASSERT_EQ(before, prefix) << label << ", key " << i;
        }
    }
}

// Each unit up to lastUnit first and last in the keys cut from letters at every length the
// prefix treats apart.
template <class Text, class Encode>
void ExpectEveryUnitFollowsTheFullOrder(const KeyOrder& order, const Text& letters,
                                        unsigned firstUnit, unsigned lastUnit, Encode encode) {
    for (std::size_t length = 1; length <= letters.size(); ++length) {
        for (const std::size_t place : {std::size_t{0}, length - 1}) {
            std::vector<std::string> keys;
            for (unsigned unit = firstUnit; unit <= lastUnit; ++unit) {
                Text key = letters.substr(0, length);
                key[place] = static_cast<typename Text::value_type>(unit);
                keys.push_back(encode(key));
            }
            ExpectPrefixesFollowTheFullOrder(
                order, std::move(keys),
                "length " + std::to_string(length) + ", place " + std::to_string(place));
        }
    }
}

// Every unit first and last in keys of every length the prefix treats apart, among ASCII
// letters and among letters of both cases and alphabets.
TEST(KeyOrder, Utf16PrefixesOfEveryUnitFollowTheFullOrder) {
    for (const std::u16string letters : {u"AzqFbWxMy", u"AzЁбЯqЎfW"}) {
        ExpectEveryUnitFollowsTheFullOrder(
            KeyOrder(true), letters, 0, 0xFFFF,
            [](const std::u16string& key) { return TextToBytes(key, kUtf16CodePage).bytes; });
    }
}

// The same for every byte of an 8-bit key, among ASCII letters and among letters with the
// table's own lower cases (0x80 to 0xBF) and those 0x20 up.
TEST(KeyOrder, EightBitPrefixesOfEveryByteFollowTheFullOrder) {
    for (const std::string letters : {"AzqFbWxMy",
                                      "Az\xC0\xE1\xA8q\x8A"
                                      "f\xDF"}) {
        ExpectEveryUnitFollowsTheFullOrder(KeyOrder(false), letters, 1, 0xFF,
                                           [](const std::string& key) { return key; });
    }
}

// Keys that differ only in their eighth letter are told apart by the prefix alone, in
// either encoding, so that sorting them never reads their text.
TEST(KeyOrder, PrefixHoldsEightLettersInEitherEncoding) {
    for (const auto& [a, b] : {std::pair{"abcdefgh", "abcdefgi"}, std::pair{"Абвгдежз", "абвгдежи"},
                               std::pair{"ёлочкаёж", "ёлочкаёз"}}) {
        EXPECT_LT(KeyOrder(false).PrefixOf(Cp1251(a)), KeyOrder(false).PrefixOf(Cp1251(b))) << a;
        EXPECT_LT(KeyOrder(true).PrefixOf(Utf16Bytes(a)), KeyOrder(true).PrefixOf(Utf16Bytes(b)))
            << a;
    }
}

}  // namespace
}  // namespace vokabix
