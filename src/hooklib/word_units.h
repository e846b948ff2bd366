#pragma once

#include <cstdint>
#include <string_view>

namespace vokabix::hook {

struct UnitBounds {
    std::int32_t begin = 0;
    std::int32_t end = 0;
};

// The word unit holding text[pos], cut as the rich edit text object model cuts them:
// a run of word characters (or of other visible characters) with the spaces and tabs
// after it; a paragraph mark or line break a unit of its own; spaces that follow no
// word a unit of their own. 0 <= pos < text.size().
UnitBounds WordUnitAt(std::u16string_view text, std::int32_t pos);

}  // namespace vokabix::hook
