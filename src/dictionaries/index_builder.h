#pragma once

#include <future>
#include <span>
#include <string_view>

#include "dictionaries/dic_scanner.h"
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
    ~IndexBuilder();

    void Add(std::string_view headword, std::string_view translation) {
        const HeadwordKey key = index_.key_comp().KeyOf(headword);
        // Inline, so that a sorted file's appends compile into the loop over a batch.
        if (!sorted_ || headword.size() > kMaxHeadwordSize || !index_.TryAppend(key, translation)) {
            AddOutOfOrder(key, translation);
        }
    }
    // The entries of a batch, in file order.
    void Add(std::span<const RawEntry> entries);
    void Finish();

private:
    // The rest of Add: a headword out of order, a later copy, or one too long to keep.
    void AddOutOfOrder(const HeadwordKey& key, std::string_view translation);
    std::size_t ExpectedEntries(std::size_t entries, const char* at) const;

    DictionaryIndex& index_;
    std::string_view source_;
    // Once out of order: the slots of every entry kept so far, in file order.
    PageVector<DictionaryIndex::Slot> unordered_;
    // The memory the sort of a big one splits into, made on another thread meanwhile.
    std::future<PageMemory> sortRoom_;
    bool sorted_ = true;
};

}  // namespace vokabix
