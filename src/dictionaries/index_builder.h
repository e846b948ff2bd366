#pragma once

#include <string_view>

#include "dictionaries/dictionary_index.h"
#include "dictionaries/page_vector.h"

namespace vokabix {

// Fills an empty index from entries in file order, keeping the first of equal headwords.
// While the entries come sorted each is appended; once one is out of order every entry is
// made where it stays, and the slots are sorted once and appended, which is far faster
// than a million inserts.
class IndexBuilder {
public:
    // Source, when given, holds the entries' bytes: its size tells how many to expect.
    explicit IndexBuilder(DictionaryIndex& index, std::string_view source = {});
    IndexBuilder(const IndexBuilder&) = delete;
    IndexBuilder& operator=(const IndexBuilder&) = delete;

    void Add(std::string_view headword, std::string_view translation);
    void Finish();

private:
    std::size_t ExpectedEntries(std::size_t entries, const char* at) const;

    DictionaryIndex& index_;
    std::string_view source_;
    // Once out of order: the slots of every entry kept so far, in file order.
    PageVector<DictionaryIndex::Slot> unordered_;
    bool sorted_ = true;
};

}  // namespace vokabix
