#pragma once

#include <string>
#include <vector>

#include "words/word_candidate.h"

namespace vokabix {

// One Find call of a lookup: the dictionary's name and the form as program text.
struct TriedForm {
    std::u16string dictionary;
    std::u16string form;
};

struct FoundTranslation {
    std::u16string dictionary;
    std::u16string title;
    std::u16string headword;
    std::u16string translation;
};

// One line of JSON without the line end; "tried" only when given.
std::string LookupJson(const CandidateList& candidates, const std::vector<TriedForm>* tried,
                       const std::vector<FoundTranslation>& results);

// What the tooltip would show, as lines ended by LF: every result with its dictionary's
// title, bulleted lines and "k/n" when there are several; the not-found sentence for
// the looked-up word when there is none; nothing without candidates.
std::string LookupText(const CandidateList& candidates,
                       const std::vector<FoundTranslation>& results);

}  // namespace vokabix
