#include "import/entry_order.h"

#include <algorithm>
#include <numeric>

#include "dictionaries/key_order.h"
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

EntryOrder::EntryOrder(const DictionaryBuilder& builder) {
    const KeyOrder order(builder.CodePage() == kUtf16CodePage);
    if (InStrictOrder(builder, order)) {
        return;
    }
    // The memory cap keeps the count far below what 32 bits can number.
    std::vector<std::uint32_t> numbers(builder.EntryCount());
    std::iota(numbers.begin(), numbers.end(), std::uint32_t{0});
    const auto keyOf = [&](std::uint32_t entry) {
        return order.KeyOf(builder.Entry(entry).headword);
    };
    std::stable_sort(numbers.begin(), numbers.end(), [&](std::uint32_t a, std::uint32_t b) {
        return order.Compare(keyOf(a), keyOf(b)) < 0;
    });
    const auto equal = [&](std::uint32_t a, std::uint32_t b) {
        return order.Compare(builder.Entry(a).headword, builder.Entry(b).headword) == 0;
    };
    numbers.erase(std::unique(numbers.begin(), numbers.end(), equal), numbers.end());
    numbers_ = std::move(numbers);
}

}  // namespace vokabix
