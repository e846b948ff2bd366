#pragma once

#include <span>
#include <string_view>

namespace vokabix {

// The lemmas of a Russian form the ending rules cannot reduce, or reduce to a wrong
// headword ("шли" -> "идти", "люди" -> "человек", "пошли" -> "пойти,послать"), comma
// separated with the commonest first; empty when the form is not listed. The form is
// taken in lower case.
std::u16string_view RussianIrregularLemmas(std::u16string_view form);

// The imperfective partner of a perfective verb whose English equivalents it shares
// ("прийти" -> "приходить", "взять" -> "брать"); empty when the verb is not listed.
std::u16string_view RussianImperfective(std::u16string_view perfective);

struct AspectPair {
    std::u16string_view perfective;
    std::u16string_view imperfective;
};
// Every listed pair, by perfective.
std::span<const AspectPair> RussianAspectPairs();

}  // namespace vokabix
