#pragma once

#include <string_view>
#include <vector>

#include "dictionaries/dictionary_index.h"

namespace vokabix {

// Fills an index from entries in file order, keeping the first of equal headwords.
// While the entries come sorted each goes in at the end in constant time; the rest of
// an unsorted file is collected, sorted once and merged in, which is far faster than
// a million searching inserts.
class IndexBuilder {
public:
    explicit IndexBuilder(DictionaryIndex& index);
    IndexBuilder(const IndexBuilder&) = delete;
    IndexBuilder& operator=(const IndexBuilder&) = delete;

    void Add(std::string_view headword, std::string_view translation);
    void Finish();

private:
    void SortPending();
    void MergePending();

    DictionaryIndex& index_;
    KeyOrder order_;
    std::vector<DictEntry> pending_;
    bool sorted_ = true;
};

}  // namespace vokabix
