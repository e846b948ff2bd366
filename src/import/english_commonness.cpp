/*
 * Sums the tag counts of a word's senses into one total per lowercased lemma, then looks words up
 * in that map. Building and lookup lower the case through the same helper, so their keys agree.
 */
#include "import/english_commonness.h"

#include <charconv>

#include "text/case_map.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

std::u16string Lowered(std::u16string_view word) {
    std::u16string lowered(word);
    for (char16_t& unit : lowered) {
        unit = LowerUnit(unit);
    }
    return lowered;
}

}  // namespace

EnglishCommonness EnglishCommonness::FromSenseCounts(std::string_view cntlist) {
    EnglishCommonness commonness;
    while (!cntlist.empty()) {
        const std::size_t end = cntlist.find('\n');
        std::string_view line = cntlist.substr(0, end);
        cntlist = end == std::string_view::npos ? std::string_view{} : cntlist.substr(end + 1);
        const std::size_t percent = line.find('%');
        const std::size_t lastSpace = line.find_last_of(' ');
        // The count is what follows the last space, so that space must come after the "%"; blank
        // or cut lines are passed over.
        if (percent == std::string_view::npos || lastSpace == std::string_view::npos ||
            lastSpace < percent) {
            continue;
        }
        std::string_view count = line.substr(lastSpace + 1);
        if (count.ends_with('\r')) {
            count.remove_suffix(1);
        }
        std::uint32_t tags = 0;
        const auto [rest, error] = std::from_chars(count.data(), count.data() + count.size(), tags);
        // A count that is empty, overflows 32 bits or has other characters after its digits drops
        // the whole line.
        if (error != std::errc{} || rest != count.data() + count.size()) {
            continue;
        }
        std::u16string lemma = Lowered(Utf8ToUtf16(line.substr(0, percent)));
        for (char16_t& unit : lemma) {
            unit = unit == u'_' ? u' ' : unit;
        }
        // "ice_cream%1:13:00:: 1 5" adds 5 to "ice cream"; another sense of the same lemma adds to
        // that total.
        commonness.counts_[lemma] += tags;
    }
    return commonness;
}

std::uint32_t EnglishCommonness::Of(std::u16string_view word) const {
    const auto found = counts_.find(Lowered(word));
    return found == counts_.end() ? 0 : found->second;
}

}  // namespace vokabix
