#pragma once

#include <cstdint>

namespace vokabix {

// Sizes in the markup and the look are CSS pixels, 1/96 inch as in a browser.
inline constexpr int kCssDpi = 96;

inline int ScaleToDpi(int cssPixels, int dpi) {
    const std::int64_t scaled = std::int64_t{cssPixels} * dpi;
    return static_cast<int>((scaled + (scaled >= 0 ? kCssDpi / 2 : -kCssDpi / 2)) / kCssDpi);
}

}  // namespace vokabix
