#include "import/entry_order.h"

#include <algorithm>

#include "text/code_page.h"

namespace vokabix {
namespace {

bool InStrictOrder(const DictionaryBuilder& builder, const KeyOrder& order) {
    for (std::size_t entry = 1; entry < builder.EntryCount(); ++entry) {
        if (order.Compare(builder.Entry(entry - 1).headword, builder.Entry(entry).headword) >= 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

EntryOrder::EntryOrder(const DictionaryBuilder& builder)
    : builder_(builder), order_(builder.CodePage() == kUtf16CodePage) {
    if (InStrictOrder(builder, order_)) {
        return;
    }
    // The memory cap keeps the count far below what 32 bits can number.
    sorted_.resize(builder.EntryCount());
    for (std::uint32_t entry = 0; entry < sorted_.size(); ++entry) {
        const std::uint64_t prefix = order_.PrefixOf(builder.Entry(entry).headword);
        sorted_[entry] = {static_cast<std::uint32_t>(prefix >> 32),
                          static_cast<std::uint32_t>(prefix), entry};
    }
    // Most steps are decided by the prefixes in the array; ties read the headwords, then
    // the numbers keep equal ones in the order they came.
    std::sort(sorted_.begin(), sorted_.end(), [&](const SortedEntry& a, const SortedEntry& b) {
        if (a.Prefix() != b.Prefix()) {
            return a.Prefix() < b.Prefix();
        }
        const int compared =
            order_.Compare(builder.Entry(a.number).headword, builder.Entry(b.number).headword);
        return compared != 0 ? compared < 0 : a.number < b.number;
    });
}

bool EntryOrder::ForEach(const std::function<bool(std::size_t entry)>& visit) const {
    if (sorted_.empty()) {
        for (std::size_t entry = 0; entry < builder_.EntryCount(); ++entry) {
            if (!visit(entry)) {
                return false;
            }
        }
        return true;
    }
    for (std::size_t at = 0; at < sorted_.size(); ++at) {
        const std::uint32_t entry = sorted_[at].number;
        // Only the first of equal headwords is written.
        if (at > 0 && sorted_[at - 1].Prefix() == sorted_[at].Prefix() &&
            order_.Compare(builder_.Entry(sorted_[at - 1].number).headword,
                           builder_.Entry(entry).headword) == 0) {
            continue;
        }
        if (!visit(entry)) {
            return false;
        }
    }
    return true;
}

}  // namespace vokabix
