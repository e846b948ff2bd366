#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vokabix {

// A word or phrase to look up. joints are the positions of the single spaces that
// join the words of a phrase; empty for a single word.
struct WordCandidate {
    std::u16string text;
    std::vector<std::int32_t> joints;

    friend bool operator==(const WordCandidate&, const WordCandidate&) = default;
};

// Extraction inserts at the front; the lookup walks from the front.
using CandidateList = std::deque<WordCandidate>;

}  // namespace vokabix
