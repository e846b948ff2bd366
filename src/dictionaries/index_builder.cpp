#include "dictionaries/index_builder.h"

#include <algorithm>

namespace vokabix {

IndexBuilder::IndexBuilder(DictionaryIndex& index) : index_(index) {}

void IndexBuilder::Add(std::string_view headword, std::string_view translation) {
    if (sorted_) {
        // A headword already present is a later copy; it changes nothing.
        if (index_.TryAppend(headword, translation) || index_.Find(headword) != nullptr) {
            return;
        }
        sorted_ = false;
        CollectIndexed();
    }
    Collect(headword, translation);
}

// Of equal headwords the first one added comes first, and is the one kept.
void IndexBuilder::Finish() {
    const KeyOrder& order = index_.key_comp();
    std::sort(pending_.begin(), pending_.end(), [&order](const Pending& a, const Pending& b) {
        const int compared = order.Compare(HeadwordKey{a.prefix, {a.headword, a.headwordSize}},
                                           HeadwordKey{b.prefix, {b.headword, b.headwordSize}});
        return compared != 0 ? compared < 0 : a.sequence < b.sequence;
    });
    for (const Pending& item : pending_) {
        index_.TryAppend(HeadwordKey{item.prefix, {item.headword, item.headwordSize}},
                         {item.translation, item.translationSize});
    }
    pending_.clear();
    pending_.shrink_to_fit();
}

void IndexBuilder::Collect(std::string_view headword, std::string_view translation) {
    pending_.push_back({index_.key_comp().PrefixOf(headword), headword.data(), translation.data(),
                        static_cast<std::uint32_t>(headword.size()),
                        static_cast<std::uint32_t>(translation.size()), pending_.size()});
}

// The entries so far came first in the file; they are sorted again with the rest.
void IndexBuilder::CollectIndexed() {
    for (const DictEntry& entry : index_) {
        Collect(entry.Headword(), entry.Translation());
    }
    index_.clear();
}

}  // namespace vokabix
