#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "dictionaries/key_order.h"
#include "import/dictionary_builder.h"

namespace vokabix {

// The builder's entries in the dictionary key order: 12 bytes an entry while the order is
// kept, and none at all when they came in that order, where an index of them would take
// 32 and for a flood of tiny entries more than their text. The order is the index's: a
// stable sort by key, the first of equal headwords kept.
class EntryOrder {
public:
    // The builder must outlive the order and take no more entries.
    explicit EntryOrder(const DictionaryBuilder& builder);

    // Visits the entry numbers in order until visit returns false; false then.
    bool ForEach(const std::function<bool(std::size_t entry)>& visit) const;

    // 12 bytes where a prefix beside a number would be padded to 16.
    struct SortedEntry {
        std::uint32_t prefixHigh;
        std::uint32_t prefixLow;
        std::uint32_t number;

        std::uint64_t Prefix() const { return std::uint64_t{prefixHigh} << 32 | prefixLow; }
    };

private:
    const DictionaryBuilder& builder_;
    KeyOrder order_;
    // Empty when the entries came in order, each once.
    std::vector<SortedEntry> sorted_;
};

}  // namespace vokabix
