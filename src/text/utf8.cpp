#include "text/utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokabix {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one sequence at utf8[i]; advances i past it.
char32_t DecodeOne(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= utf8.size() || (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    return cp;
}

// Sixteen bytes at a time with SSE2: the ASCII at their front is widened, or else the
// two-byte letters (Cyrillic among them) at their front are decoded; all sixteen results
// are stored and as many counted as are right. Stops at a byte that is neither, or where
// fewer than sixteen bytes are left. The output has room: no sequence gives more units
// than it has bytes.
void DecodeBlocks([[maybe_unused]] const unsigned char*& from,
                  [[maybe_unused]] const unsigned char* end, [[maybe_unused]] char16_t*& to) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    while (end - from >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const auto ascii = static_cast<unsigned>(
            std::countr_zero(static_cast<unsigned>(_mm_movemask_epi8(bytes)) | 0x10000u));
        if (ascii > 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), _mm_unpackhi_epi8(bytes, zero));
            from += ascii;
            to += ascii;
            continue;
        }
        // Each 16-bit lane a lead C2..DF and a continuation byte: 110xxxxx 10xxxxxx, the
        // lead's four upper x not all zero (overlong).
        const __m128i shape =
            _mm_cmpeq_epi16(_mm_and_si128(bytes, _mm_set1_epi16(static_cast<short>(0xC0E0))),
                            _mm_set1_epi16(static_cast<short>(0x80C0)));
        const __m128i overlong =
            _mm_cmpeq_epi16(_mm_and_si128(bytes, _mm_set1_epi16(0x001E)), zero);
        const auto letters = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(overlong, shape)));
        const auto lanes = static_cast<unsigned>(std::countr_one(letters)) / 2;
        if (lanes == 0) {
            return;
        }
        const __m128i units =
            _mm_or_si128(_mm_slli_epi16(_mm_and_si128(bytes, _mm_set1_epi16(0x1F)), 6),
                         _mm_and_si128(_mm_srli_epi16(bytes, 8), _mm_set1_epi16(0x3F)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), units);
        from += 2 * lanes;
        to += lanes;
    }
#endif
}

// The ASCII run at from, as far as it goes; returns where it ended.
const unsigned char* WidenAscii(const unsigned char* from, const unsigned char* end,
                                char16_t*& to) {
    while (from < end && *from < 0x80) {
        *to++ = static_cast<char16_t>(*from++);
    }
    return from;
}

// Two-byte letters (Cyrillic among them) as far as they go, without the general decoder.
const unsigned char* DecodeTwoByteRun(const unsigned char* from, const unsigned char* end,
                                      char16_t*& to) {
    while (end - from >= 2 && from[0] >= 0xC2 && from[0] <= 0xDF && (from[1] & 0xC0) == 0x80) {
        *to++ = static_cast<char16_t>(((from[0] & 0x1F) << 6) | (from[1] & 0x3F));
        from += 2;
    }
    return from;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Converts into a buffer sized for the worst case, as no sequence gives more units than it
// has bytes. Text goes in runs: ASCII and two-byte letters (sixteen bytes at a time with
// SSE2), and the general decoder for one sequence of anything else.
void Utf8ToUtf16(std::string_view utf8, std::u16string& out) {
    out.resize(utf8.size());
    char16_t* to = out.data();
    const auto* const begin = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = begin + utf8.size();
    const unsigned char* from = begin;
    while (from < end) {
        DecodeBlocks(from, end, to);
        from = DecodeTwoByteRun(WidenAscii(from, end, to), end, to);
        if (from == end || *from < 0x80) {
            continue;
        }
        std::size_t i = static_cast<std::size_t>(from - begin);
        char32_t cp = DecodeOne(utf8, i);
        from = begin + i;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *to++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *to++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *to++ = static_cast<char16_t>(cp);
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    Utf8ToUtf16(utf8, out);
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace vokabix
