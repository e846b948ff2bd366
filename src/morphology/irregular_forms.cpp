/*
 * Looks a form up in a built-in table through a sorted array of packed eight-letter prefixes. A
 * binary search finds the first equal prefix, and a parallel array of offsets leads to the text
 * line, "form=lemmas", that is compared in full. The returned view points into the static table
 * text, so it needs no owner.
 */
#include "morphology/irregular_forms.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace vokabix {
namespace {

#include "morphology/irregular_form_table.inc"

constexpr std::string_view kText(kIrregularFormText, sizeof kIrregularFormText - 1);
constexpr std::size_t kPrefixLetters = 8;

// The table line from its start, up to its "\n".
std::string_view LineAt(std::uint32_t offset) {
    const std::string_view rest = kText.substr(offset);
    return rest.substr(0, rest.find('\n'));
}

char16_t AsciiLower(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

// The form's first letters in lower case as the table packs them; none for a form with a
// letter beyond ASCII, which the table has none of.
std::optional<std::uint64_t> PrefixOf(std::u16string_view form) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // The check covers the letters past the eighth too. A zero unit is refused because zero
        // bytes pad short forms.
        if (form[i] == 0 || form[i] > 0x7F) {
            return std::nullopt;
        }
        if (i < kPrefixLetters) {
            // The first letter goes into the highest byte, so comparing numbers orders forms
            // alphabetically: "went" packs to 0x77656E7400000000.
            prefix |= static_cast<std::uint64_t>(AsciiLower(form[i]))
                      << (8 * (kPrefixLetters - 1 - i));
        }
    }
    return prefix;
}

bool SameForm(std::string_view tableForm, std::u16string_view form) {
    // Giving both ends makes forms of different length unequal. Only the searched form is lowered,
    // so the table's forms must be in lower case.
    return std::equal(
        tableForm.begin(), tableForm.end(), form.begin(), form.end(),
        [](char a, char16_t b) { return static_cast<unsigned char>(a) == AsciiLower(b); });
}

}  // namespace

std::string_view IrregularLemmas(std::u16string_view form) {
    const std::u16string_view lowerForm = form;
    const auto prefix = PrefixOf(lowerForm);
    if (!prefix || lowerForm.empty()) {
        return {};
    }
    const auto* first = std::lower_bound(std::begin(kIrregularFormPrefixes),
                                         std::end(kIrregularFormPrefixes), *prefix);
    // Forms that share their first eight letters have equal prefixes, so the whole run is tried.
    for (const auto* at = first; at != std::end(kIrregularFormPrefixes) && *at == *prefix; ++at) {
        const std::string_view line = LineAt(kIrregularFormLines[at - kIrregularFormPrefixes]);
        const std::size_t equals = line.find('=');
        if (SameForm(line.substr(0, equals), lowerForm)) {
            return line.substr(equals + 1);
        }
    }
    return {};
}

}  // namespace vokabix
