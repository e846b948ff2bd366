#pragma once

#include <cstdint>
#include <string>

namespace vokabix {

// A fragment of captured text with a marked range; start == end for a bare cursor
// position. The text ends at its first NUL, as the C strings of the sources do.
struct CaptureRequest {
    std::u16string text;
    std::int32_t start = 0;
    std::int32_t end = 0;
};

}  // namespace vokabix
