#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "dictionaries/dict_entry.h"
#include "dictionaries/key_order.h"

namespace vokabix {

class Dictionary;

// Where a search key lands in the entry list: the row to scroll to, and whether that row
// holds the key (exactly, or ignoring case).
struct SearchLanding {
    std::size_t row = 0;
    bool matched = false;
};

// The entries of the shown dictionary in index order, row i of the word list showing
// entry i. Holds references only, so that selecting a dictionary costs one pass.
class EntryList {
public:
    void Build(const Dictionary& dictionary);
    void Clear();

    std::size_t Count() const { return entries_.size(); }
    // None outside the list.
    const DictEntry* At(std::size_t row) const;
    // The row of the entry once inserted: before the first entry not coming before it.
    std::size_t Insert(const DictEntry& entry);
    void Remove(std::size_t row);
    bool HoldsHeadword(std::string_view key) const;

    // The first entry not before the key; an exact hit there wins, else a run of entries
    // equal ignoring case just before it (from its start), else one equal ignoring case
    // at it.
    SearchLanding Search(std::string_view key) const;

private:
    std::size_t LowerBound(std::string_view key) const;

    KeyOrder order_;
    std::vector<const DictEntry*> entries_;
};

}  // namespace vokabix
