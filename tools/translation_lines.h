#pragma once

#include <string_view>
#include <vector>

namespace vokabix {

// The lines of a translation: the pieces between TABs, empty ones included; none for
// an empty translation.
std::vector<std::u16string_view> TranslationLines(std::u16string_view translation);

}  // namespace vokabix
