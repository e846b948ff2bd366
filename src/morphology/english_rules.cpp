/*
 * Finds a base form by varying one word of the candidate while the others stay as written. Joints
 * give each word's bounds, words too short to vary are skipped, and a stripper then shortens the
 * word step by step with a dictionary search after each step. The first entry found ends the whole
 * search.
 */
#include "morphology/english_rules.h"

#include <array>
#include <cstddef>

#include "morphology/suffix_stripper.h"

namespace vokabix {
namespace {

struct WordBounds {
    std::ptrdiff_t first;
    std::ptrdiff_t last;
};

// A first candidate with spaces but no joints is one word running to its end.
WordBounds BoundsOfWord(const WordCandidate& candidate, std::size_t index) {
    const auto& joints = candidate.joints;
    // Joints are the positions between words: "give up" with joint 4 gives 0 to 3 and 5 to 6, both
    // ends inclusive.
    const std::ptrdiff_t first = index == 0 ? 0 : std::ptrdiff_t{joints[index - 1]} + 1;
    const std::ptrdiff_t last = index == joints.size()
                                    ? static_cast<std::ptrdiff_t>(candidate.text.size()) - 1
                                    : std::ptrdiff_t{joints[index]} - 1;
    return {first, last};
}

// Three letters or fewer are not varied; joints outside the text vary nothing.
bool IsVariable(const WordBounds& word, std::size_t textSize) {
    return word.first >= 0 && word.last >= 0 && word.last - word.first >= 3 &&
           word.last < static_cast<std::ptrdiff_t>(textSize);
}

const DictEntry* FindVariant(const HeadwordFinder& dictionary, const std::u16string& text,
                             const WordBounds& word) {
    // The stripper works on its own copy, so each word starts from the original text and changes
    // to two words are never combined.
    SuffixStripper stripper(text, word.first, word.last);
    using Step = void (SuffixStripper::*)();
    constexpr std::array<Step, 4> kSteps = {
        &SuffixStripper::DropTrailingSpace, &SuffixStripper::StripSuffix,
        &SuffixStripper::DropFinalE, &SuffixStripper::RepairStem};
    // The steps build on each other and must keep this order. Searching in between lets "makes"
    // stop at "make" before the final e is dropped.
    for (Step step : kSteps) {
        (stripper.*step)();
        if (const DictEntry* entry = dictionary.Find(stripper.text())) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

const DictEntry* EnglishRules::findBaseForm(const HeadwordFinder* dictionary,
                                            const WordCandidate& candidate) const {
    if (dictionary == nullptr || candidate.text.empty()) {
        return nullptr;
    }
    const std::size_t jointCount = candidate.joints.size();
    // With exactly two joints only the first word is varied; otherwise each word gets its turn, so
    // one joint means two words and three joints mean four.
    const std::size_t wordsToVary = jointCount == 2 ? 1 : jointCount + 1;
    for (std::size_t i = 0; i < wordsToVary; ++i) {
        const WordBounds word = BoundsOfWord(candidate, i);
        if (!IsVariable(word, candidate.text.size())) {
            continue;
        }
        if (const DictEntry* entry = FindVariant(*dictionary, candidate.text, word)) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace vokabix
