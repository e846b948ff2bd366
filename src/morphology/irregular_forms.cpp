#include "morphology/irregular_forms.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace vokabix {
namespace {

#include "morphology/irregular_form_table.inc"

// The form part of a table line, up to its "=".
std::string_view FormAt(std::uint32_t offset) {
    const std::string_view rest(kIrregularFormText + offset);
    return rest.substr(0, rest.find('='));
}

// Orders as the generator sorted: by code unit, all of them ASCII.
int Compare(std::string_view tableForm, std::u16string_view form) {
    const std::size_t common = std::min(tableForm.size(), form.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto left = static_cast<unsigned char>(tableForm[i]);
        if (left != form[i]) {
            return left < form[i] ? -1 : 1;
        }
    }
    return tableForm.size() == form.size() ? 0 : (tableForm.size() < form.size() ? -1 : 1);
}

}  // namespace

std::string_view IrregularLemmas(std::u16string_view lowerForm) {
    const auto* begin = std::begin(kIrregularFormLines);
    const auto* end = std::end(kIrregularFormLines);
    const auto* line = std::lower_bound(begin, end, lowerForm, [](std::uint32_t offset, auto form) {
        return Compare(FormAt(offset), form) < 0;
    });
    if (line == end || Compare(FormAt(*line), lowerForm) != 0) {
        return {};
    }
    const std::string_view text(kIrregularFormText + *line);
    const std::size_t lemmas = text.find('=') + 1;
    return text.substr(lemmas, text.find('\n') - lemmas);
}

}  // namespace vokabix
