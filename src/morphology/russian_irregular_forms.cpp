/*
 * Answers exact-key queries on two compiled-in tables through one binary search, which the KeyOf
 * and ValueOf overloads fit to either row type. The views handed out point into static data.
 */
#include "morphology/russian_irregular_forms.h"

#include <algorithm>
#include <iterator>

namespace vokabix {
namespace {

struct TableRow {
    std::u16string_view key;
    std::u16string_view value;
};

constexpr TableRow kIrregularForms[] = {
#include "morphology/russian_irregular_table.inc"
};

constexpr AspectPair kAspectPairs[] = {
#include "morphology/russian_aspect_table.inc"
};

std::u16string_view KeyOf(const TableRow& row) {
    return row.key;
}
std::u16string_view KeyOf(const AspectPair& pair) {
    return pair.perfective;
}
std::u16string_view ValueOf(const TableRow& row) {
    return row.value;
}
std::u16string_view ValueOf(const AspectPair& pair) {
    return pair.imperfective;
}

// Both tables must be sorted by key in code-unit order, where ё (U+0451) comes after я (U+044F); a
// row out of place can be missed without any error. Of rows with equal keys only the first is
// found.
template <typename Row, std::size_t size>
std::u16string_view Lookup(const Row (&rows)[size], std::u16string_view key) {
    const auto* found = std::lower_bound(
        std::begin(rows), std::end(rows), key,
        [](const Row& row, std::u16string_view wanted) { return KeyOf(row) < wanted; });
    return found != std::end(rows) && KeyOf(*found) == key ? ValueOf(*found)
                                                           : std::u16string_view{};
}

}  // namespace

std::u16string_view RussianIrregularLemmas(std::u16string_view form) {
    return Lookup(kIrregularForms, form);
}

std::u16string_view RussianImperfective(std::u16string_view perfective) {
    return Lookup(kAspectPairs, perfective);
}

std::span<const AspectPair> RussianAspectPairs() {
    return kAspectPairs;
}

}  // namespace vokabix
