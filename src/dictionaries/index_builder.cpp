#include "dictionaries/index_builder.h"

#include <algorithm>
#include <array>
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

namespace {

struct Keyed {
    std::uint64_t prefix;
    std::size_t item;
};

// Stable, in the prefixes' byte order, least significant byte first; a byte that is the
// same in every prefix costs no pass.
void SortByPrefix(std::vector<Keyed>& keyed) {
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const Keyed& key : keyed) {
        for (int digit = 0; digit < 8; ++digit) {
            ++counts[digit][(key.prefix >> (8 * digit)) & 0xFF];
        }
    }
    std::vector<Keyed> scratch(keyed.size());
    for (int digit = 0; digit < 8; ++digit) {
        auto& count = counts[digit];
        if (count[(keyed.front().prefix >> (8 * digit)) & 0xFF] == keyed.size()) {
            continue;
        }
        std::size_t start = 0;
        for (std::size_t& bucket : count) {
            start += std::exchange(bucket, start);
        }
        for (const Keyed& key : keyed) {
            scratch[count[(key.prefix >> (8 * digit)) & 0xFF]++] = key;
        }
        keyed.swap(scratch);
    }
}

}  // namespace

// Sorted by prefix first, which decides for almost every pair, then by the full order
// within each run of equal prefixes; both sorts are stable, so of equal headwords the
// first one added comes first, and is the one kept.
void IndexBuilder::Finish() {
    if (pending_.empty()) {
        return;
    }
    std::vector<Keyed> keyed(pending_.size());
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        keyed[i] = {pending_[i].prefix, i};
    }
    SortByPrefix(keyed);
    const KeyOrder& order = index_.key_comp();
    const auto headword = [this](const Keyed& key) {
        const Pending& item = pending_[key.item];
        return std::string_view(item.headword, item.headwordSize);
    };
    for (auto run = keyed.begin(); run != keyed.end();) {
        const auto runEnd = std::find_if(run + 1, keyed.end(), [&run](const Keyed& key) {
            return key.prefix != run->prefix;
        });
        if (runEnd - run > 1) {
            std::stable_sort(run, runEnd, [&](const Keyed& a, const Keyed& b) {
                return order.Compare(headword(a), headword(b)) < 0;
            });
        }
        run = runEnd;
    }
    for (const Keyed& key : keyed) {
        const Pending& item = pending_[key.item];
        index_.TryAppend(HeadwordKey{item.prefix, {item.headword, item.headwordSize}},
                         {item.translation, item.translationSize});
    }
    pending_.clear();
    pending_.shrink_to_fit();
}

void IndexBuilder::Collect(std::string_view headword, std::string_view translation) {
    pending_.push_back({index_.key_comp().PrefixOf(headword), headword.data(), translation.data(),
                        static_cast<std::uint32_t>(headword.size()),
                        static_cast<std::uint32_t>(translation.size())});
}

// The entries so far came first in the file; they are sorted again with the rest.
void IndexBuilder::CollectIndexed() {
    for (const DictEntry& entry : index_) {
        Collect(entry.Headword(), entry.Translation());
    }
    index_.clear();
}

}  // namespace vokabix
