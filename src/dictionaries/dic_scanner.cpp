#include "dictionaries/dic_scanner.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokabix {
namespace {

constexpr char16_t kCarriageReturn = u'\r';

// A unit of the text: a byte, or a UTF-16LE code unit read byte by byte, so that the
// scalar path holds on any target.
struct Byte {
    static constexpr std::ptrdiff_t kWidth = 1;
    static char16_t At(const char* p) { return static_cast<unsigned char>(p[0]); }
};

struct Unit16 {
    static constexpr std::ptrdiff_t kWidth = 2;
    static char16_t At(const char* p) {
        return static_cast<char16_t>(static_cast<unsigned char>(p[0]) |
                                     (static_cast<unsigned char>(p[1]) << 8));
    }
};

// The first unit in [from, end) that is the separator or NUL, or end. from and end lie a
// whole number of units apart.
template <class Unit>
const char* FindScalar(const char* from, const char* end, char16_t separator) {
    for (const char* p = from; p < end; p += Unit::kWidth) {
        const char16_t unit = Unit::At(p);
        if (unit == separator || unit == 0) {
            return p;
        }
    }
    return end;
}

#if defined(__SSE2__)
inline __m128i Splat(Byte, char16_t unit) {
    return _mm_set1_epi8(static_cast<char>(unit));
}
inline __m128i Splat(Unit16, char16_t unit) {
    return _mm_set1_epi16(static_cast<short>(unit));
}
inline __m128i Equal(Byte, __m128i a, __m128i b) {
    return _mm_cmpeq_epi8(a, b);
}
// x86 is little-endian, so the lanes are the file's UTF-16LE units.
inline __m128i Equal(Unit16, __m128i a, __m128i b) {
    return _mm_cmpeq_epi16(a, b);
}

// 16 bytes per step; a unit's match sets both its mask bits, so the lowest set bit is
// the first byte of the unit found.
template <class Unit>
const char* FindVector(const char* from, const char* end, char16_t separator) {
    const __m128i wanted = Splat(Unit{}, separator);
    const __m128i zero = _mm_setzero_si128();
    const char* p = from;
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(Equal(Unit{}, chunk, wanted), Equal(Unit{}, chunk, zero));
        if (const int mask = _mm_movemask_epi8(hits); mask != 0) {
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        }
    }
    return FindScalar<Unit>(p, end, separator);
}
#else
template <class Unit>
const char* FindVector(const char* from, const char* end, char16_t separator) {
    return FindScalar<Unit>(from, end, separator);
}
#endif

template <class Unit>
const char* Find(ScanMethod method, const char* from, const char* end, char16_t separator) {
    return method == ScanMethod::Vector ? FindVector<Unit>(from, end, separator)
                                        : FindScalar<Unit>(from, end, separator);
}

// A NUL met on the way is the end of the text: end moves there.
template <class Unit>
std::optional<RawEntry> NextEntry(ScanMethod method, const char*& position, const char*& end) {
    while (position < end) {
        const char* equals = Find<Unit>(method, position, end, u'=');
        if (equals == end || Unit::At(equals) == 0) {
            position = end = equals;
            break;
        }
        const char* translation = equals + Unit::kWidth;
        const char* lineFeed = Find<Unit>(method, translation, end, u'\n');
        if (lineFeed != end && Unit::At(lineFeed) == 0) {
            end = lineFeed;
        }
        const char* translationEnd = lineFeed;
        if (translationEnd > translation &&
            Unit::At(translationEnd - Unit::kWidth) == kCarriageReturn) {
            translationEnd -= Unit::kWidth;
        }
        const char* headword = position;
        position = lineFeed == end ? end : lineFeed + Unit::kWidth;
        if (equals > headword) {
            return RawEntry{{headword, static_cast<std::size_t>(equals - headword)},
                            {translation, static_cast<std::size_t>(translationEnd - translation)}};
        }
    }
    return std::nullopt;
}

}  // namespace

bool StartsWithByteOrderMark(std::string_view fileBytes) {
    return fileBytes.size() >= 2 && static_cast<unsigned char>(fileBytes[0]) == 0xFF &&
           static_cast<unsigned char>(fileBytes[1]) == 0xFE;
}

DicScanner::DicScanner(std::string_view fileBytes, bool utf16, ScanMethod method)
    : position_(fileBytes.data()),
      end_(fileBytes.data() + fileBytes.size()),
      utf16_(utf16),
      method_(method) {
    if (utf16_ && !fileBytes.empty()) {
        if (StartsWithByteOrderMark(fileBytes)) {
            position_ += 2;
        }
        end_ -= (end_ - position_) % 2;
    }
}

std::optional<RawEntry> DicScanner::Next() {
    return utf16_ ? NextEntry<Unit16>(method_, position_, end_)
                  : NextEntry<Byte>(method_, position_, end_);
}

}  // namespace vokabix
