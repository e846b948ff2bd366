#include "tooltip/fallback_faces_win.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace vokabix {
namespace {

constexpr WORD kNoGlyph = 0xFFFF;

bool DrawsAll(HDC dc, HFONT font, std::u16string_view sample) {
    if (font == nullptr) {
        return false;
    }
    std::vector<WORD> glyphs(sample.size());
    const SelectObjectScope selected(dc, font);
    return ::GetGlyphIndicesW(dc, reinterpret_cast<const wchar_t*>(sample.data()),
                              static_cast<int>(sample.size()), glyphs.data(),
                              GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
           std::find(glyphs.begin(), glyphs.end(), kNoGlyph) == glyphs.end();
}

}  // namespace

UniqueFont FontCovering(LOGFONTW look, std::u16string_view sample) {
    UniqueFont own(::CreateFontIndirectW(&look));
    const MemoryDc dc(nullptr);
    if (!dc.get() || DrawsAll(dc.get(), own.get(), sample)) {
        return own;
    }
    for (const wchar_t* face : kFallbackFaces) {
        std::wcsncpy(look.lfFaceName, face, LF_FACESIZE - 1);
        look.lfFaceName[LF_FACESIZE - 1] = L'\0';
        UniqueFont fallback(::CreateFontIndirectW(&look));
        if (DrawsAll(dc.get(), fallback.get(), sample)) {
            return fallback;
        }
    }
    return own;
}

}  // namespace vokabix
