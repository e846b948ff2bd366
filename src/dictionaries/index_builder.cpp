#include "dictionaries/index_builder.h"

#include <algorithm>
#include <utility>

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

// First split by the prefix's top two bytes (one counting pass: the first two letters
// mostly), then each part sorted on its own, which leaves std::sort far shorter runs to
// order. Of equal headwords the first one added comes first, and is the one kept. A small
// dictionary is sorted whole: the split's passes over its 65,536 parts would cost more.
void IndexBuilder::Finish() {
    if (pending_.empty()) {
        return;
    }
    const KeyOrder& order = index_.key_comp();
    const auto before = [&order](const Pending& a, const Pending& b) {
        const int compared = order.Compare(HeadwordKey{a.prefix, {a.headword, a.headwordSize}},
                                           HeadwordKey{b.prefix, {b.headword, b.headwordSize}});
        return compared != 0 ? compared < 0 : a.sequence < b.sequence;
    };
    constexpr std::size_t kSplitFrom = std::size_t{1} << 14;
    std::vector<Pending> sorted;
    if (pending_.size() < kSplitFrom) {
        sorted = std::move(pending_);
        std::sort(sorted.begin(), sorted.end(), before);
    } else {
        constexpr int kShift = 48;
        std::vector<std::size_t> starts((std::size_t{1} << (64 - kShift)) + 1);
        for (const Pending& item : pending_) {
            ++starts[(item.prefix >> kShift) + 1];
        }
        for (std::size_t i = 1; i < starts.size(); ++i) {
            starts[i] += starts[i - 1];
        }
        sorted.resize(pending_.size());
        {
            std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
            for (const Pending& item : pending_) {
                sorted[next[item.prefix >> kShift]++] = item;
            }
        }
        for (std::size_t part = 0; part + 1 < starts.size(); ++part) {
            if (starts[part + 1] - starts[part] > 1) {
                std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(starts[part]),
                          sorted.begin() + static_cast<std::ptrdiff_t>(starts[part + 1]), before);
            }
        }
    }
    pending_.clear();
    pending_.shrink_to_fit();
    for (const Pending& item : sorted) {
        index_.TryAppend(HeadwordKey{item.prefix, {item.headword, item.headwordSize}},
                         {item.translation, item.translationSize});
    }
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
