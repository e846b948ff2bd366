#include "dictionaries/key_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "dictionary_bytes.h"

namespace vokabix {
namespace {

// Letters that fold onto each other (case, ё/Ё beside е/Е), Latin-1 and, in UTF-16,
// units the prefix codes in two and three bytes; a shared stem longer than the prefix so
// that many headwords tie on it, and repeats so that equal headwords must keep their order.
std::vector<std::string> Headwords(bool utf16, std::size_t count, std::mt19937& random) {
    static const std::vector<std::string> kLetters = {"a", "A", "b", "B", "е", "Е", "ё",
                                                      "Ё", "я", "Я", "é", "É", "ß"};
    static const std::vector<std::string> kWideLetters = {"Ω", "ω", "中", "\x01", " "};
    std::uniform_int_distribution<std::size_t> length(1, 11);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < count; ++i) {
        if (!words.empty() && kind(random) == 0) {
            words.push_back(words[random() % words.size()]);
            continue;
        }
        std::string word = kind(random) < 3 ? "stemlonger" : "";
        for (std::size_t n = length(random); n > 0; --n) {
            const bool wide = utf16 && kind(random) == 0;
            const auto& letters = wide ? kWideLetters : kLetters;
            word += letters[random() % letters.size()];
        }
        words.push_back(utf16 ? Utf16Bytes(word) : Cp1251(word));
    }
    return words;
}

class SortByKeyTest : public testing::TestWithParam<bool> {};

TEST_P(SortByKeyTest, GivesTheOrderOfAStableSortByTheComparator) {
    const KeyOrder order(GetParam());
    std::mt19937 random(17);
    // Small sets take the insertion path only; large ones fill buckets past it.
    for (const std::size_t count : {2u, 7u, 60u, 500u, 20000u}) {
        const std::vector<std::string> words = Headwords(GetParam(), count, random);
        std::deque<DictEntry> entries;
        std::vector<KeyedEntry> sorted;
        for (const std::string& word : words) {
            const DictEntry& entry = entries.emplace_back(word, "");
            sorted.push_back({order.PrefixOf(word), &entry});
        }
        std::vector<KeyedEntry> expected = sorted;
        std::stable_sort(expected.begin(), expected.end(),
                         [&order](const KeyedEntry& a, const KeyedEntry& b) {
                             return order.Compare(HeadwordKey{a.prefix, a.entry->Headword()},
                                                  HeadwordKey{b.prefix, b.entry->Headword()}) < 0;
                         });
        // Without room, with room of its own written over, and with room one entry short.
        const std::size_t roomBytes = count * sizeof(KeyedEntry);
        for (const std::size_t room : {std::size_t{0}, roomBytes, roomBytes - sizeof(KeyedEntry)}) {
            std::vector<KeyedEntry> sortedHere = sorted;
            PageMemory memory(room);
            std::fill_n(memory.data(), room, std::byte{0xAB});
            SortByKey(sortedHere, order, std::move(memory));
            ASSERT_EQ(sortedHere.size(), expected.size());
            for (std::size_t i = 0; i < sortedHere.size(); ++i) {
                ASSERT_EQ(sortedHere[i].entry, expected[i].entry)
                    << "count " << count << ", room " << room << ", place " << i << ": "
                    << sortedHere[i].entry->Headword().size() << " bytes against "
                    << expected[i].entry->Headword().size();
                ASSERT_EQ(sortedHere[i].prefix, expected[i].prefix);
            }
        }
    }
}

std::string EncodingName(const testing::TestParamInfo<bool>& param) {
    return param.param ? "Utf16" : "EightBit";
}

INSTANTIATE_TEST_SUITE_P(Encodings, SortByKeyTest, testing::Bool(), EncodingName);

}  // namespace
}  // namespace vokabix
