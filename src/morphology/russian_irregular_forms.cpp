#include "morphology/russian_irregular_forms.h"

#include <algorithm>
#include <iterator>

namespace vokabix {
namespace {

struct IrregularRow {
    std::u16string_view form;
    std::u16string_view lemmas;
};

constexpr IrregularRow kRows[] = {
#include "morphology/russian_irregular_table.inc"
};

}  // namespace

std::u16string_view RussianIrregularLemmas(std::u16string_view form) {
    const auto* found = std::lower_bound(
        std::begin(kRows), std::end(kRows), form,
        [](const IrregularRow& row, std::u16string_view key) { return row.form < key; });
    return found != std::end(kRows) && found->form == form ? found->lemmas : std::u16string_view{};
}

}  // namespace vokabix
