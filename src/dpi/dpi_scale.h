#pragma once

#include <cstdint>

namespace vokabix {

// Every length the program designs (dialog layouts, the menu, the tip's look, the markup's
// CSS pixels) is given at 96 dots per inch, the 100 % of Windows and of a browser.
inline constexpr int kBaseDpi = 96;

// A length at 96 DPI as pixels at dpi, rounded like MulDiv so that 96 DPI gives the
// design's numbers exactly.
constexpr int ScaleToDpi(int basePixels, int dpi) noexcept {
    const std::int64_t scaled = std::int64_t{basePixels} * dpi;
    return static_cast<int>((scaled + (scaled >= 0 ? kBaseDpi / 2 : -kBaseDpi / 2)) / kBaseDpi);
}

// Pixels measured at dpi as the length at 96 DPI, so that they scale again on a DPI change.
constexpr int ScaleToBaseDpi(int pixels, int dpi) noexcept {
    if (dpi <= 0) {
        return pixels;
    }
    const std::int64_t scaled = std::int64_t{pixels} * kBaseDpi;
    return static_cast<int>((scaled + (scaled >= 0 ? dpi / 2 : -dpi / 2)) / dpi);
}

}  // namespace vokabix
