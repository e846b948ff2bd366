#pragma once

#include "morphology/lookup_step.h"

namespace vokabix {

class Dictionary;
struct DictEntry;

// Valid until the entry is removed or the set is closed.
struct LookupResult {
    const DictEntry* entry = nullptr;
    const Dictionary* dictionary = nullptr;
    LookupStep step = LookupStep::Rules;

    friend bool operator==(const LookupResult&, const LookupResult&) = default;
};

}  // namespace vokabix
