#pragma once

namespace vokabix {

class Dictionary;
struct DictEntry;

// Valid until the entry is removed or the set is closed.
struct LookupResult {
    const DictEntry* entry = nullptr;
    const Dictionary* dictionary = nullptr;

    friend bool operator==(const LookupResult&, const LookupResult&) = default;
};

}  // namespace vokabix
