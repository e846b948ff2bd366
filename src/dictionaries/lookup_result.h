#pragma once

#include <string>

#include "morphology/lookup_step.h"

namespace vokabix {

class Dictionary;
struct DictEntry;

// Valid until the entry is removed or the set is closed.
struct LookupResult {
    const DictEntry* entry = nullptr;
    const Dictionary* dictionary = nullptr;
    LookupStep step = LookupStep::Rules;
    // What the step started from: the candidate as written (lower-cased where the rules
    // took it so), or the lemma or spelling a variant step looked up.
    std::u16string form;

    friend bool operator==(const LookupResult&, const LookupResult&) = default;
};

}  // namespace vokabix
