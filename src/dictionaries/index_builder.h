#pragma once

#include <string_view>
#include <vector>

#include "dictionaries/dictionary_index.h"

namespace vokabix {

// Fills an empty index from entries in file order, keeping the first of equal headwords.
// While the entries come sorted each is appended; once one is out of order every entry is
// made where it stays, and the slots are sorted once and appended, which is far faster
// than a million inserts.
class IndexBuilder {
public:
    explicit IndexBuilder(DictionaryIndex& index);
    IndexBuilder(const IndexBuilder&) = delete;
    IndexBuilder& operator=(const IndexBuilder&) = delete;

    void Add(std::string_view headword, std::string_view translation);
    void Finish();

private:
    DictionaryIndex& index_;
    // Once out of order: the slots of every entry kept so far, in file order.
    std::vector<DictionaryIndex::Slot> unordered_;
    bool sorted_ = true;
};

}  // namespace vokabix
