#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/gdi_handles_win.h"
#include "tooltip/font_metrics.h"

namespace vokabix {

// A piece of a text that one face draws, and how wide it is.
struct FontRun {
    HFONT font = nullptr;
    std::size_t begin = 0;
    std::size_t length = 0;
    int width = 0;
};

// Fonts of the interface face at the asked pixel height, ClearType quality, made on first
// use and kept. Characters that face has no glyph for (the vowels and stress marks of
// transcriptions, in many faces) are measured and drawn in the first of a few fallback
// faces that has one, as the system's own text controls do.
class GdiFontMetrics final : public FontMetrics {
public:
    GdiFontMetrics();
    GdiFontMetrics(const GdiFontMetrics&) = delete;
    GdiFontMetrics& operator=(const GdiFontMetrics&) = delete;

    FontExtent Extent(const FontSpec& font) override;
    int TextWidth(const FontSpec& font, std::u16string_view text) override;

    // The text cut into pieces by the face that draws them, in order; a font is null when
    // it cannot be made, and GDI then draws with the DC's own.
    std::vector<FontRun> Runs(const FontSpec& font, std::u16string_view text);

private:
    struct CachedFont {
        FontSpec spec;
        UniqueFont font;
        FontExtent extent;
        std::vector<UniqueFont> fallbacks;  // made when a text first needs them
    };

    CachedFont& Find(const FontSpec& font);
    // Which face draws each code unit: 0 the interface face, n the fallback n - 1.
    std::vector<std::size_t> FacesOf(CachedFont& cached, std::u16string_view text);
    int Width(HFONT font, std::u16string_view text);

    MemoryDc dc_;
    std::vector<CachedFont> fonts_;
};

}  // namespace vokabix
