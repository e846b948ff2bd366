#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "words/word_candidate.h"

namespace vokabix {

struct DisplayedResult {
    std::u16string word;
    std::u16string translation;
    std::uint32_t icon = 0;  // the dictionary's small icon, or the set's default
    // The form the lookup step started from, that led to the headword.
    std::u16string form;
};

// The result list of the last lookup, kept by whoever reaches the dictionaries.
class TranslationResults {
public:
    // Empties the list, then appends the hits for the candidates in the order the
    // dictionary set delivers them, nothing merged or removed.
    virtual void LookupAll(const CandidateList& candidates) = 0;
    virtual std::size_t Count() const = 0;
    // Headword and translation text, every line of the translation beginning with
    // linePrefix; none when the entry or its dictionary is gone.
    virtual std::optional<DisplayedResult> Display(std::size_t index,
                                                   std::u16string_view linePrefix) const = 0;

protected:
    ~TranslationResults() = default;
};

}  // namespace vokabix
