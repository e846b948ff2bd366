#include "tooltip/gdi_font_metrics_win.h"

#include <algorithm>
#include <cwchar>

#include "tooltip/fallback_faces_win.h"

namespace vokabix {
namespace {

// The face of the Windows interface since Vista. Where it is missing GDI substitutes a
// face of its own; Wine's Tahoma, the message font there, draws no bold at most sizes.
constexpr wchar_t kFaceName[] = L"Segoe UI";
// The index GetGlyphIndicesW writes for a missing glyph when GGI_MARK_NONEXISTING_GLYPHS is set.
constexpr WORD kNoGlyph = 0xFFFF;

UniqueFont MakeFont(const FontSpec& font, const wchar_t* face) {
    LOGFONTW description{};
    // A negative height asks for the character height, the em square CSS sizes mean.
    description.lfHeight = -font.pixelSize;
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = font.underline ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = CLEARTYPE_QUALITY;
    // At most LF_FACESIZE - 1 characters are copied, so the last one of the zeroed field stays as
    // the terminator.
    std::wcsncpy(description.lfFaceName, face, LF_FACESIZE - 1);
    return UniqueFont(::CreateFontIndirectW(&description));
}

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace

GdiFontMetrics::GdiFontMetrics() : dc_(nullptr) {}

// Returns a reference into fonts_, which holds only until a later call adds a font and the vector
// may move its elements.
GdiFontMetrics::CachedFont& GdiFontMetrics::Find(const FontSpec& font) {
    for (CachedFont& cached : fonts_) {
        if (cached.spec == font) {
            return cached;
        }
    }
    CachedFont& added = fonts_.emplace_back(CachedFont{font, MakeFont(font, kFaceName), {}, {}});
    TEXTMETRICW text{};
    const SelectObjectScope selected(dc_.get(), added.font.get());
    if (added.font && ::GetTextMetricsW(dc_.get(), &text)) {
        added.extent = {static_cast<int>(text.tmHeight), static_cast<int>(text.tmAscent)};
    } else {
        // Without metrics the height is estimated as five quarters of the pixel size: 12 gives a
        // height of 15 and an ascent of 12.
        added.extent = {font.pixelSize + font.pixelSize / 4, font.pixelSize};
    }
    return added;
}

// Gives one number per UTF-16 unit: 0 for the main face, n for fallbacks[n - 1]. A unit that no
// face covers keeps 0.
std::vector<std::size_t> GdiFontMetrics::FacesOf(CachedFont& cached, std::u16string_view text) {
    std::vector<std::size_t> faces(text.size(), 0);
    std::vector<WORD> glyphs(text.size());
    const auto readGlyphs = [&](HFONT font) {
        const SelectObjectScope selected(dc_.get(), font);
        return ::GetGlyphIndicesW(dc_.get(), reinterpret_cast<const wchar_t*>(text.data()),
                                  static_cast<int>(text.size()), glyphs.data(),
                                  GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
    };
    if (!cached.font || !readGlyphs(cached.font.get())) {
        return faces;
    }
    // Glyph indices cover the basic plane only: surrogate pairs stay with the main face.
    std::vector<bool> open(text.size());
    // Counts the units still without a glyph, so that the search stops as soon as none is left.
    std::size_t openCount = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        open[i] = glyphs[i] == kNoGlyph && !IsSurrogate(text[i]);
        openCount += open[i] ? 1 : 0;
    }
    if (openCount == 0) {
        return faces;
    }
    // A font that could not be made is stored as well, so that positions here keep matching
    // kFallbackFaces.
    if (cached.fallbacks.empty()) {
        for (const wchar_t* face : kFallbackFaces) {
            cached.fallbacks.push_back(MakeFont(cached.spec, face));
        }
    }
    for (std::size_t face = 0; face < cached.fallbacks.size() && openCount > 0; ++face) {
        const HFONT font = cached.fallbacks[face].get();
        // After a failed read the glyph buffer says nothing about this face, so it must not be
        // compared.
        if (font == nullptr || !readGlyphs(font)) {
            continue;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Only open units are assigned, so the earliest face in the list that has the glyph
            // wins.
            if (open[i] && glyphs[i] != kNoGlyph) {
                faces[i] = face + 1;
                open[i] = false;
                --openCount;
            }
        }
    }
    return faces;
}

int GdiFontMetrics::Width(HFONT font, std::u16string_view text) {
    const SelectObjectScope selected(dc_.get(), font);
    SIZE size{};
    if (!::GetTextExtentPoint32W(dc_.get(), reinterpret_cast<const wchar_t*>(text.data()),
                                 static_cast<int>(text.size()), &size)) {
        return 0;
    }
    return size.cx;
}

std::vector<FontRun> GdiFontMetrics::Runs(const FontSpec& font, std::u16string_view text) {
    std::vector<FontRun> runs;
    if (text.empty()) {
        return runs;
    }
    CachedFont& cached = Find(font);
    const std::vector<std::size_t> faces = FacesOf(cached, text);
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin + 1;
        while (end < text.size() && faces[end] == faces[begin]) {
            ++end;
        }
        const HFONT face =
            faces[begin] == 0 ? cached.font.get() : cached.fallbacks[faces[begin] - 1].get();
        runs.push_back({face, begin, end - begin, Width(face, text.substr(begin, end - begin))});
        begin = end;
    }
    return runs;
}

FontExtent GdiFontMetrics::Extent(const FontSpec& font) {
    return Find(font).extent;
}

int GdiFontMetrics::TextWidth(const FontSpec& font, std::u16string_view text) {
    int width = 0;
    for (const FontRun& run : Runs(font, text)) {
        width += run.width;
    }
    return width;
}

}  // namespace vokabix
