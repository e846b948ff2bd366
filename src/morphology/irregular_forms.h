#pragma once

#include <string_view>

namespace vokabix {

// The lemmas of an irregular English form ("went" -> "go", "axes" -> "ax,axis"), comma
// separated in the order WordNet lists them; empty when the lower-case form is regular
// or unknown. Phrases are spelled with single spaces ("courts martial").
std::string_view IrregularLemmas(std::u16string_view lowerForm);

}  // namespace vokabix
