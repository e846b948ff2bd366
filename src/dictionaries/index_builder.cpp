#include "dictionaries/index_builder.h"

#include "dictionaries/key_sort.h"

namespace vokabix {

IndexBuilder::IndexBuilder(DictionaryIndex& index) : index_(index) {}

void IndexBuilder::Add(std::string_view headword, std::string_view translation) {
    // Beyond what an entry can hold; no text on a screen could ever look it up.
    if (headword.size() > kMaxHeadwordSize) {
        return;
    }
    const HeadwordKey key = index_.key_comp().KeyOf(headword);
    if (sorted_) {
        // A headword already present is a later copy; it changes nothing.
        if (index_.TryAppend(key, translation) || index_.Find(headword) != nullptr) {
            return;
        }
        sorted_ = false;
        // The entries so far came first in the file; they are sorted again with the rest.
        unordered_ = index_.TakeSlots();
    }
    unordered_.push_back(index_.MakeEntry(key, translation));
}

// The sort keeps equal headwords in file order, so the first one is appended and the
// later copies are dropped.
void IndexBuilder::Finish() {
    SortByKey(unordered_, index_.key_comp());
    for (const DictionaryIndex::Slot& slot : unordered_) {
        if (!index_.TryAppend(slot)) {
            index_.Discard(*slot.entry);
        }
    }
    unordered_.clear();
    unordered_.shrink_to_fit();
}

}  // namespace vokabix
