#include "tooltip/gdi_font_metrics_win.h"

#include <cwchar>

namespace vokabix {
namespace {

// The face of the Windows interface since Vista. Where it is missing GDI substitutes a
// face of its own; Wine's Tahoma, the message font there, draws no bold at most sizes.
constexpr wchar_t kFaceName[] = L"Segoe UI";

}  // namespace

GdiFontMetrics::GdiFontMetrics() : dc_(nullptr) {}

GdiFontMetrics::CachedFont& GdiFontMetrics::Find(const FontSpec& font) {
    for (CachedFont& cached : fonts_) {
        if (cached.spec == font) {
            return cached;
        }
    }
    LOGFONTW description{};
    // A negative height asks for the character height, the em square CSS sizes mean.
    description.lfHeight = -font.pixelSize;
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = font.underline ? TRUE : FALSE;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = CLEARTYPE_QUALITY;
    std::wcsncpy(description.lfFaceName, kFaceName, LF_FACESIZE - 1);
    CachedFont& added =
        fonts_.emplace_back(CachedFont{font, UniqueFont(::CreateFontIndirectW(&description)), {}});
    TEXTMETRICW text{};
    const SelectObjectScope selected(dc_.get(), added.font.get());
    if (added.font && ::GetTextMetricsW(dc_.get(), &text)) {
        added.extent = {static_cast<int>(text.tmHeight), static_cast<int>(text.tmAscent)};
    } else {
        added.extent = {font.pixelSize + font.pixelSize / 4, font.pixelSize};
    }
    return added;
}

FontExtent GdiFontMetrics::Extent(const FontSpec& font) {
    return Find(font).extent;
}

int GdiFontMetrics::TextWidth(const FontSpec& font, std::u16string_view text) {
    if (text.empty()) {
        return 0;
    }
    CachedFont& cached = Find(font);
    const SelectObjectScope selected(dc_.get(), cached.font.get());
    SIZE size{};
    if (!::GetTextExtentPoint32W(dc_.get(), reinterpret_cast<const wchar_t*>(text.data()),
                                 static_cast<int>(text.size()), &size)) {
        return 0;
    }
    return size.cx;
}

HFONT GdiFontMetrics::Font(const FontSpec& font) {
    return Find(font).font.get();
}

}  // namespace vokabix
