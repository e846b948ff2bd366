#pragma once

#include <string_view>

namespace vokabix {

struct FontSpec {
    int pixelSize = 12;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct FontExtent {
    int height = 0;
    int ascent = 0;
};

// What the layout needs to know of fonts: GDI in the tip, fixed numbers in tests.
class FontMetrics {
public:
    virtual FontExtent Extent(const FontSpec& font) = 0;
    virtual int TextWidth(const FontSpec& font, std::u16string_view text) = 0;

protected:
    ~FontMetrics() = default;
};

}  // namespace vokabix
