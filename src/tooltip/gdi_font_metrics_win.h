#pragma once

#include <windows.h>

#include <vector>

#include "platform/gdi_handles_win.h"
#include "tooltip/font_metrics.h"

namespace vokabix {

// Fonts of the interface face at the asked pixel height, ClearType quality, made on first
// use and kept.
class GdiFontMetrics final : public FontMetrics {
public:
    GdiFontMetrics();
    GdiFontMetrics(const GdiFontMetrics&) = delete;
    GdiFontMetrics& operator=(const GdiFontMetrics&) = delete;

    FontExtent Extent(const FontSpec& font) override;
    int TextWidth(const FontSpec& font, std::u16string_view text) override;

    // Null when the font cannot be made; GDI then draws with the DC's own.
    HFONT Font(const FontSpec& font);

private:
    struct CachedFont {
        FontSpec spec;
        UniqueFont font;
        FontExtent extent;
    };

    CachedFont& Find(const FontSpec& font);

    MemoryDc dc_;
    std::vector<CachedFont> fonts_;
};

}  // namespace vokabix
