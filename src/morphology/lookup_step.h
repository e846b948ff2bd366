#pragma once

#include <cstdint>
#include <string_view>

namespace vokabix {

// Which part of a lookup found a result: the rules (the headword as written, in lower
// case, the dictionary's rule set), or one of the spelling variants tried after them.
enum class LookupStep : std::uint8_t { Rules, IrregularForm, YoSpelling, WithoutAccents };

// "rules", "irregular", "yo", "accents": the tool's name of the step.
std::string_view LookupStepName(LookupStep step);

}  // namespace vokabix
