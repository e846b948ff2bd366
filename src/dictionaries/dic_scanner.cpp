#include "dictionaries/dic_scanner.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokabix {
namespace {

constexpr char16_t kCarriageReturn = u'\r';
constexpr std::size_t kBlock = 64;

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

using BlockMasks = DicScanner::BlockMasks;

// The masks of the last, short block: a bit at the first byte of each unit found.
template <class Unit>
BlockMasks ScalarMasks(const char* block, std::size_t size, const char16_t (&marks)[2]) {
    BlockMasks masks;
    for (std::size_t i = 0; i + Unit::kWidth <= size; i += Unit::kWidth) {
        const char16_t unit = Unit::At(block + i);
        const std::uint64_t bit = std::uint64_t{1} << i;
        masks.equals |= unit == u'=' || unit == 0 ? bit : 0;
        masks.lineEnds |= unit == u'\n' || unit == 0 ? bit : 0;
        masks.marks |= unit == marks[0] || unit == marks[1] ? bit : 0;
    }
    return masks;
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
inline std::uint64_t Bits(__m128i hits, int lane) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits)))
           << (16 * lane);
}

// A unit's match sets both its mask bits in UTF-16, so the lowest set bit is the first
// byte of the unit found, as in the scalar masks.
template <class Unit>
BlockMasks VectorMasks(const char* block, const char16_t (&marks)[2], bool marking) {
    const __m128i equals = Splat(Unit{}, u'=');
    const __m128i lineFeed = Splat(Unit{}, u'\n');
    const __m128i zero = _mm_setzero_si128();
    BlockMasks masks;
    for (int lane = 0; lane < 4; ++lane) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block) + lane);
        const __m128i nul = Equal(Unit{}, chunk, zero);
        masks.equals |= Bits(_mm_or_si128(Equal(Unit{}, chunk, equals), nul), lane);
        masks.lineEnds |= Bits(_mm_or_si128(Equal(Unit{}, chunk, lineFeed), nul), lane);
        if (marking) {
            masks.marks |= Bits(_mm_or_si128(Equal(Unit{}, chunk, Splat(Unit{}, marks[0])),
                                             Equal(Unit{}, chunk, Splat(Unit{}, marks[1]))),
                                lane);
        }
    }
    return masks;
}
#endif

}  // namespace

bool StartsWithByteOrderMark(std::string_view fileBytes) {
    return fileBytes.size() >= 2 && static_cast<unsigned char>(fileBytes[0]) == 0xFF &&
           static_cast<unsigned char>(fileBytes[1]) == 0xFE;
}

DicScanner::DicScanner(std::string_view fileBytes, bool utf16, ScanMethod method,
                       std::u16string_view marked)
    : text_(fileBytes.data()),
      position_(fileBytes.data()),
      end_(fileBytes.data() + fileBytes.size()),
      utf16_(utf16),
      method_(method) {
    if (utf16_ && !fileBytes.empty()) {
        if (StartsWithByteOrderMark(fileBytes)) {
            position_ += 2;
            text_ = position_;
        }
        end_ -= (end_ - position_) % 2;
    }
    if (!marked.empty()) {
        marking_ = true;
        marks_[0] = marked.front();
        marks_[1] = marked.size() > 1 ? marked[1] : marked.front();
    }
}

// The first unit from `from` that is the separator or NUL, or end_; marked is set when a
// marked unit comes before it.
template <class Unit>
const char* DicScanner::FindScalar(const char* from, char16_t separator, bool* marked) const {
    for (const char* p = from; p < end_; p += Unit::kWidth) {
        const char16_t unit = Unit::At(p);
        if (unit == separator || unit == 0) {
            return p;
        }
        if (marked != nullptr && (unit == marks_[0] || unit == marks_[1])) {
            *marked = true;
        }
    }
    return end_;
}

void DicScanner::LoadMasks(std::size_t block, bool utf16) {
    const auto left = static_cast<std::size_t>(end_ - text_) - block;
#if defined(__SSE2__)
    if (left >= kBlock) {
        masks_ = utf16 ? VectorMasks<Unit16>(text_ + block, marks_, marking_)
                       : VectorMasks<Byte>(text_ + block, marks_, marking_);
        block_ = block;
        return;
    }
#endif
    const std::size_t size = std::min(left, kBlock);
    masks_ = utf16 ? ScalarMasks<Unit16>(text_ + block, size, marks_)
                   : ScalarMasks<Byte>(text_ + block, size, marks_);
    block_ = block;
}

// The same from the masks of the block holding from, worked out once per block; the
// blocks lie at whole multiples of 64 bytes from the text's start, so UTF-16 units never
// straddle two.
template <class Unit, std::uint64_t DicScanner::BlockMasks::*kKind>
inline const char* DicScanner::FindVector(const char* from, bool* marked) {
    const auto size = static_cast<std::size_t>(end_ - text_);
    for (auto at = static_cast<std::size_t>(from - text_);;) {
        const std::size_t block = at & ~(kBlock - 1);
        if (block >= size) {
            return end_;
        }
        if (block != block_) {
            LoadMasks(block, Unit::kWidth == 2);
        }
        const std::uint64_t onward = ~std::uint64_t{0} << (at - block);
        const std::uint64_t hits = masks_.*kKind & onward;
        if (marked != nullptr) {
            const std::uint64_t before = (hits & (~hits + 1)) - 1;
            *marked |= (masks_.marks & onward & before) != 0;
        }
        if (hits != 0) {
            return text_ + block + std::countr_zero(hits);
        }
        at = block + kBlock;
    }
}

template <class Unit, std::uint64_t DicScanner::BlockMasks::*kKind>
inline const char* DicScanner::Find(const char* from, char16_t separator, bool* marked) {
    return method_ == ScanMethod::Vector ? FindVector<Unit, kKind>(from, marked)
                                         : FindScalar<Unit>(from, separator, marked);
}

// A NUL met on the way is the end of the text: end_ moves there.
template <class Unit>
std::optional<RawEntry> DicScanner::NextEntry() {
    while (position_ < end_) {
        bool marked = false;
        const char* equals =
            Find<Unit, &BlockMasks::equals>(position_, u'=', marking_ ? &marked : nullptr);
        if (equals == end_ || Unit::At(equals) == 0) {
            position_ = end_ = equals;
            break;
        }
        const char* translation = equals + Unit::kWidth;
        const char* lineFeed = Find<Unit, &BlockMasks::lineEnds>(translation, u'\n', nullptr);
        if (lineFeed != end_ && Unit::At(lineFeed) == 0) {
            end_ = lineFeed;
        }
        const char* translationEnd = lineFeed;
        if (translationEnd > translation &&
            Unit::At(translationEnd - Unit::kWidth) == kCarriageReturn) {
            translationEnd -= Unit::kWidth;
        }
        const char* headword = position_;
        position_ = lineFeed == end_ ? end_ : lineFeed + Unit::kWidth;
        if (equals > headword) {
            return RawEntry{{headword, static_cast<std::size_t>(equals - headword)},
                            {translation, static_cast<std::size_t>(translationEnd - translation)},
                            marked};
        }
    }
    return std::nullopt;
}

std::optional<RawEntry> DicScanner::Next() {
    return utf16_ ? NextEntry<Unit16>() : NextEntry<Byte>();
}

}  // namespace vokabix
