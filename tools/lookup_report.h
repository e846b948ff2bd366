#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morphology/lookup_step.h"
#include "words/word_candidate.h"

namespace vokabix {

// One Find call of a lookup: the dictionary's name, the form as program text and the
// step that asked; fromMemo when it repeated the call before and was answered without a
// search.
struct TriedForm {
    std::u16string dictionary;
    std::u16string form;
    LookupStep step = LookupStep::Rules;
    bool fromMemo = false;
};

struct FoundTranslation {
    std::u16string dictionary;
    std::u16string title;
    std::u16string headword;
    std::u16string translation;
    LookupStep step = LookupStep::Rules;
};

// One line of JSON without the line end; "tried" only when given, and "status" first when
// given (a batch's line). Every tried form and result names its step.
std::string LookupJson(const CandidateList& candidates, const std::vector<TriedForm>* tried,
                       const std::vector<FoundTranslation>& results,
                       std::optional<int> status = std::nullopt);

// A batch's line that could not be looked up: its status and the reason.
std::string LookupErrorJson(int status, std::string_view reason);

// What the tooltip would show, as lines ended by LF: every result with its dictionary's
// title, bulleted lines and "k/n" when there are several; the not-found sentence for
// the looked-up word when there is none; nothing without candidates.
std::string LookupText(const CandidateList& candidates,
                       const std::vector<FoundTranslation>& results);

// "find DICTIONARY: FORM", with the step in parentheses when it is not the rules'.
std::string TraceLine(const TriedForm& tried);

}  // namespace vokabix
