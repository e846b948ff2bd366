#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "import/dictionary_builder.h"

namespace vokabix {

// The builder's entries in the dictionary key order, as entry numbers: 4 bytes an entry
// and none at all when they came in that order, where an index of them would take 32 and
// for a flood of tiny entries more than their text. The order is the index's: a stable
// sort by key, the first of equal headwords kept.
class EntryOrder {
public:
    explicit EntryOrder(const DictionaryBuilder& builder);

    // None when the entries are in order as numbered, each once.
    const std::optional<std::vector<std::uint32_t>>& Numbers() const { return numbers_; }

private:
    std::optional<std::vector<std::uint32_t>> numbers_;
};

}  // namespace vokabix
