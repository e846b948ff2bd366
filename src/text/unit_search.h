#pragma once

#include <cstddef>
#include <string_view>

namespace vokabix {

// text.find(unit, from), eight units at a time with SSE2: the import searches every
// article for its line ends and marks.
std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from = 0);

}  // namespace vokabix
