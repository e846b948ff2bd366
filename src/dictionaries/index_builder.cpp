#include "dictionaries/index_builder.h"

#include <algorithm>

namespace vokabix {

IndexBuilder::IndexBuilder(DictionaryIndex& index) : index_(index), order_(index.key_comp()) {}

// The set checks the hint against its last entry itself: an entry that lands anywhere
// else (or is refused as a duplicate of an earlier one) shows the file is not sorted.
void IndexBuilder::Add(std::string_view headword, std::string_view translation) {
    const DictEntry entry(headword, translation, order_.PrefixOf(headword));
    if (!sorted_) {
        pending_.push_back(entry);
        return;
    }
    const auto placed = index_.insert(index_.end(), entry);
    sorted_ = &*placed == &*index_.rbegin();
}

void IndexBuilder::Finish() {
    SortPending();
    MergePending();
    pending_.clear();
    pending_.shrink_to_fit();
}

// Equal headwords end up in file order (their addresses in the mapped file), so the
// first of them is the one kept.
void IndexBuilder::SortPending() {
    std::sort(pending_.begin(), pending_.end(), [this](const DictEntry& a, const DictEntry& b) {
        if (a.Prefix() != b.Prefix()) {
            return a.Prefix() < b.Prefix();
        }
        const int order = order_.Compare(a.Headword(), b.Headword());
        return order != 0 ? order < 0 : a.Headword().data() < b.Headword().data();
    });
}

// Everything already in the index came earlier in the file than anything pending, and
// the set itself refuses a later equal headword.
void IndexBuilder::MergePending() {
    auto position = index_.begin();
    for (const DictEntry& entry : pending_) {
        while (position != index_.end() && order_(*position, entry)) {
            ++position;
        }
        index_.insert(position, entry);
    }
}

}  // namespace vokabix
