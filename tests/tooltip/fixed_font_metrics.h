#pragma once

#include <string_view>

#include "tooltip/font_metrics.h"

namespace vokabix {

// Every code unit is half the pixel size wide, one more when bold; lines are four pixels
// taller than the size, with the ascent equal to the size.
class FixedFontMetrics final : public FontMetrics {
public:
    FontExtent Extent(const FontSpec& font) override {
        return {font.pixelSize + 4, font.pixelSize};
    }
    int TextWidth(const FontSpec& font, std::u16string_view text) override {
        return static_cast<int>(text.size()) * (font.pixelSize / 2 + (font.bold ? 1 : 0));
    }
};

}  // namespace vokabix
