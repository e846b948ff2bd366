#pragma once

#include <string_view>

namespace vokabix {

// The lemmas of a Russian form the ending rules cannot reduce, or reduce to a wrong
// headword ("шли" -> "идти", "люди" -> "человек", "пошли" -> "пойти,послать"), comma
// separated with the commonest first; empty when the form is not listed. The form is
// taken in lower case.
std::u16string_view RussianIrregularLemmas(std::u16string_view form);

}  // namespace vokabix
