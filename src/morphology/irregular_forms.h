#pragma once

#include <string_view>

namespace vokabix {

// The lemmas of an irregular English form ("went" -> "go", "Axes" -> "ax,axis"), comma
// separated in the order WordNet lists them; empty when the form is regular or unknown.
// Letter case does not count. Phrases are spelled with single spaces ("courts martial").
std::string_view IrregularLemmas(std::u16string_view form);

}  // namespace vokabix
