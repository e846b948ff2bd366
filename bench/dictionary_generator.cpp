/*
 * Makes random dictionaries for the benchmarks, as finished file contents and as samples of words
 * to look up. One word maker supplies headwords, repeats are dropped, and each one kept gets a
 * translation. The same entries are then joined into a file twice, first shuffled and then sorted,
 * so the two files differ in order alone. Present samples are drawn from the entries, absent ones
 * are new headwords checked against the set of those used. Both random generators have fixed
 * seeds, so one build gives the same data each time, and an added or moved draw changes what
 * follows it.
 */
#include "dictionary_generator.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "dictionaries/key_order.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

// Letters repeated roughly by their frequency in English text.
constexpr std::string_view kEnglishLetters =
    "eeeeeeeeeeeettttttttaaaaaaaaoooooooiiiiiiinnnnnnnsssssshhhhhhrrrrrrddddllllcccuuummmwwff"
    "ggyyppbbvkjxqz";

class WordMaker {
public:
    explicit WordMaker(unsigned seed) : random_(seed) {}

    std::string Headword() {
        std::string word = EnglishWord();
        if (Chance(5)) {
            word += ' ';
            word += EnglishWord();
        }
        if (Chance(10)) {
            // The word is never empty, since lengths 0 and 1 have weight 0 in EnglishWord. A
            // phrase gets its capital on the first word alone.
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        }
        return word;
    }

    std::string Translation() {
        // The index drawn is one less than the number of lines: index 0, with weight 50 of 100,
        // gives one line, and index 3, with weight 5, gives four.
        static constexpr int kLineWeights[] = {50, 30, 15, 5};
        std::discrete_distribution<int> lines(std::begin(kLineWeights), std::end(kLineWeights));
        std::uniform_int_distribution<int> words(1, 4);
        std::string translation;
        // Counts down to 0 inclusive, so a draw of 2 makes three lines. The separators are left
        // out after the last word and the last line, which gives two TABs here.
        for (int line = lines(random_); line >= 0; --line) {
            for (int word = words(random_); word > 0; --word) {
                translation += CyrillicWord();
                translation += word > 1 ? " " : "";
            }
            translation += line > 0 ? "\t" : "";
        }
        return translation;
    }

private:
    bool Chance(int percent) {
        // Draws 0 to 99, so Chance(5) holds for 0 to 4, five cases in a hundred.
        return std::uniform_int_distribution<int>(0, 99)(random_) < percent;
    }

    // Dictionary headwords are mostly 4 to 12 letters long.
    std::string EnglishWord() {
        // The index is the word length. The weights add up to 100, so lengths 7 and 8 come up 13
        // times in a hundred each, and words run from 2 to 17 letters.
        static constexpr int kLengthWeights[] = {0,  0, 1, 3, 6, 9, 12, 13, 13,
                                                 11, 9, 7, 5, 4, 3, 2,  1,  1};
        std::discrete_distribution<int> length(std::begin(kLengthWeights),
                                               std::end(kLengthWeights));
        std::uniform_int_distribution<std::size_t> letter(0, kEnglishLetters.size() - 1);
        std::string word(static_cast<std::size_t>(length(random_)), ' ');
        for (char& c : word) {
            c = kEnglishLetters[letter(random_)];
        }
        return word;
    }

    // Windows-1251 lower-case Cyrillic letters lie at E0 to FF.
    std::string CyrillicWord() {
        std::uniform_int_distribution<int> length(3, 10);
        // Drawn as int because the standard does not allow character types in this distribution.
        std::uniform_int_distribution<int> letter(0xE0, 0xFF);
        std::string word(static_cast<std::size_t>(length(random_)), ' ');
        for (char& c : word) {
            c = static_cast<char>(letter(random_));
        }
        return word;
    }

    std::mt19937 random_;
};

// Nothing is escaped: the generated words hold no "=" and no line ends, so the first "=" of a line
// ends its headword.
std::string FileOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string file;
    for (const auto& [headword, translation] : entries) {
        file += headword;
        file += '=';
        file += translation;
        file += "\r\n";
    }
    return file;
}

}  // namespace

GeneratedDictionary GenerateDictionary(std::size_t entries, std::size_t sampleWords) {
    WordMaker maker(20261218);
    std::unordered_set<std::string> seen;
    std::vector<std::pair<std::string, std::string>> lines;
    lines.reserve(entries);
    while (lines.size() < entries) {
        std::string headword = maker.Headword();
        // The set takes a copy, which leaves the headword free to be moved into the list. A
        // repeated headword is dropped before a translation is drawn for it.
        if (seen.insert(headword).second) {
            lines.emplace_back(std::move(headword), maker.Translation());
        }
    }

    GeneratedDictionary generated;
    std::mt19937 random(7);
    // Needs at least one entry, as the upper bound would wrap around for an empty list. Picks are
    // independent, so a sample word may occur twice.
    std::uniform_int_distribution<std::size_t> pick(0, lines.size() - 1);
    while (generated.presentWords.size() < sampleWords) {
        generated.presentWords.push_back(BytesToText(lines[pick(random)].first, 1251));
    }
    while (generated.absentWords.size() < sampleWords) {
        std::string word = maker.Headword();
        if (!seen.contains(word)) {
            generated.absentWords.push_back(BytesToText(word, 1251));
        }
    }

    std::shuffle(lines.begin(), lines.end(), random);
    generated.shuffledFile = FileOf(lines);
    const KeyOrder order(false);
    // Sorted by the dictionary code's own KeyOrder, not by the comparison of std::string.
    std::sort(lines.begin(), lines.end(), [&order](const auto& a, const auto& b) {
        return order.Compare(a.first, b.first) < 0;
    });
    generated.sortedFile = FileOf(lines);
    return generated;
}

std::string Utf16File(std::string_view file1251) {
    // FF FE is the little-endian byte-order mark. Each 1251 byte becomes one two-byte unit, so n
    // bytes of input give 2n + 2.
    return "\xFF\xFE" + TextToBytes(BytesToText(file1251, 1251), kUtf16CodePage).bytes;
}

}  // namespace vokabix
