#include "dictionaries/index_builder.h"

#include <algorithm>

#include "text/case_map.h"

namespace vokabix {

IndexBuilder::IndexBuilder(DictionaryIndex& index) : index_(index), order_(index.key_comp()) {}

void IndexBuilder::Add(std::string_view headword, std::string_view translation) {
    if (pending_.empty()) {
        const int order =
            index_.empty() ? -1 : order_.Compare(index_.rbegin()->Headword(), headword);
        if (order < 0) {
            index_.emplace_hint(index_.end(), headword, translation);
            return;
        }
        if (order == 0) {
            return;
        }
    }
    pending_.push_back({PrefixOf(headword), DictEntry(headword, translation)});
}

void IndexBuilder::Finish() {
    SortPending();
    MergePending();
    pending_.clear();
    pending_.shrink_to_fit();
}

// The lower-cased first units packed big-endian, padded with zeros: comparing two
// prefixes agrees with KeyOrder wherever they differ, because no headword unit lowers
// to zero (the text ends at the first NUL).
std::uint64_t IndexBuilder::PrefixOf(std::string_view headword) const {
    std::uint64_t prefix = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(headword.data());
    if (order_.Utf16()) {
        const std::size_t units = std::min<std::size_t>(headword.size() / 2, 4);
        for (std::size_t i = 0; i < units; ++i) {
            const auto unit = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
            prefix |= static_cast<std::uint64_t>(LowerUnit(unit)) << (48 - 16 * i);
        }
    } else {
        const std::size_t units = std::min<std::size_t>(headword.size(), 8);
        for (std::size_t i = 0; i < units; ++i) {
            prefix |= static_cast<std::uint64_t>(LowerByte(bytes[i])) << (56 - 8 * i);
        }
    }
    return prefix;
}

// Equal headwords end up in file order (their addresses in the mapped file), so the
// first of them is the one kept.
void IndexBuilder::SortPending() {
    std::sort(pending_.begin(), pending_.end(), [this](const Pending& a, const Pending& b) {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix;
        }
        const int order = order_.Compare(a.entry.Headword(), b.entry.Headword());
        if (order != 0) {
            return order < 0;
        }
        return a.entry.Headword().data() < b.entry.Headword().data();
    });
}

// Everything already in the index came earlier in the file than anything pending, and
// the set itself refuses a later equal headword.
void IndexBuilder::MergePending() {
    auto position = index_.begin();
    for (const Pending& item : pending_) {
        while (position != index_.end() && order_(*position, item.entry.Headword())) {
            ++position;
        }
        index_.insert(position, item.entry);
    }
}

}  // namespace vokabix
