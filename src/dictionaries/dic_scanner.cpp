#include "dictionaries/dic_scanner.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokabix {
namespace {

constexpr char16_t kCarriageReturn = u'\r';
// A block is 64 units, a bit each.
constexpr std::size_t kBlockUnits = 64;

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

// The bits of one block, a bit for each unit that is '=', a line feed, NUL or a marked
// unit; the block is size bytes, up to a whole block.
template <class Unit>
std::uint64_t ScalarBits(const char* block, std::size_t size, const char16_t (&marks)[2],
                         bool marking) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; (i + 1) * Unit::kWidth <= size; ++i) {
        const char16_t unit = Unit::At(block + i * Unit::kWidth);
        const bool listed = unit == u'=' || unit == u'\n' || unit == 0 ||
                            (marking && (unit == marks[0] || unit == marks[1]));
        bits |= listed ? std::uint64_t{1} << i : 0;
    }
    return bits;
}

#if defined(__SSE2__)
inline __m128i Splat(Byte, char16_t unit) {
    return _mm_set1_epi8(static_cast<char>(unit));
}
inline __m128i Splat(Unit16, char16_t unit) {
    return _mm_set1_epi16(static_cast<short>(unit));
}

// The compares of the vector scan, their operands made once per stretch of blocks.
template <class Unit>
class VectorMatcher {
public:
    VectorMatcher(const char16_t (&marks)[2], bool marking)
        : equals_(Splat(Byte{}, u'=')),
          notLineFeed_(_mm_set1_epi8(static_cast<char>(~'\n'))),
          zero_(_mm_setzero_si128()),
          small_(Splat(Unit{}, marks[0])),
          capital_(Splat(Unit{}, marks[1])),
          apart_(_mm_set1_epi8(static_cast<char>(marks[1] - marks[0]))),
          markBit_(OneBitApart(marks)),
          marking_(marking) {
        if (markBit_ != 0) {
            capital_ = Splat(Unit{}, marks[0] | marks[1]);
        }
    }

    // The same as ScalarBits for a whole block, 16 bytes per compare. UTF-16 units are
    // packed to a byte each first, so that a block of either encoding is 64 units and as
    // few lists, and the separators take as many compares in either.
    std::uint64_t Bits(const char* block) const {
        const auto* chunks = reinterpret_cast<const __m128i*>(block);
        std::uint64_t bits = 0;
        for (int lane = 0; lane < 4; ++lane) {
            __m128i hits;
            if constexpr (Unit::kWidth == 2) {
                const __m128i low = _mm_loadu_si128(chunks + 2 * lane);
                const __m128i high = _mm_loadu_si128(chunks + 2 * lane + 1);
                // Signed saturation keeps the units below 0x7F as they are and makes every
                // other one 0x7F or a byte of 0x80 and up, so the separators, all below
                // 0x7F, are found among the packed bytes exactly; 0x3D3D is not '='.
                hits = Separators(_mm_packs_epi16(low, high));
                if (marking_) {
                    hits = _mm_or_si128(hits, MarkedUnits(low, high));
                }
            } else {
                const __m128i chunk = _mm_loadu_si128(chunks + lane);
                hits = Separators(chunk);
                if (marking_) {
                    hits = _mm_or_si128(hits, Marked(chunk));
                }
            }
            bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits)))
                    << (16 * lane);
        }
        return bits;
    }

private:
    // Which bytes of 16 are '=', a line feed or NUL, as bytes of all ones or zeros; also
    // 0x02 and 0x08, which share the zeros of 0x0A's bits: one compare for both ends, and
    // the walk tells the units apart anyway.
    __m128i Separators(__m128i bytes) const {
        return _mm_or_si128(_mm_cmpeq_epi8(bytes, equals_),
                            _mm_cmpeq_epi8(_mm_and_si128(bytes, notLineFeed_), zero_));
    }

    // Which bytes of 16 are marked, as bytes of all ones or zeros: in one compare where the
    // marks differ in one bit, as ё and Ё do in every Cyrillic code page.
    __m128i Marked(__m128i bytes) const {
        if (markBit_ != 0) {
            return _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(markBit_)), capital_);
        }
        return _mm_or_si128(_mm_cmpeq_epi8(bytes, small_), _mm_cmpeq_epi8(bytes, capital_));
    }

    // Which of 16 UTF-16 units are marked, a byte each: their differences from the first
    // mark, packed with signed saturation, are exact from -127 to 126, where the marks lie
    // apart by no more (MarksPackTogether), and nothing else packs to zero or to the second
    // mark's difference.
    __m128i MarkedUnits(__m128i low, __m128i high) const {
        const __m128i apart =
            _mm_packs_epi16(_mm_sub_epi16(low, small_), _mm_sub_epi16(high, small_));
        return _mm_or_si128(_mm_cmpeq_epi8(apart, zero_), _mm_cmpeq_epi8(apart, apart_));
    }

    // The bit the two 8-bit marks differ in, when that is all; else zero.
    static char OneBitApart(const char16_t (&marks)[2]) {
        const unsigned apart = static_cast<unsigned>(marks[0] ^ marks[1]);
        const bool oneBit = Unit::kWidth == 1 && apart != 0 && (apart & (apart - 1)) == 0;
        return oneBit ? static_cast<char>(apart) : 0;
    }

    __m128i equals_;
    __m128i notLineFeed_;
    __m128i zero_;
    __m128i small_;
    __m128i capital_;
    __m128i apart_;
    char markBit_;
    bool marking_;
};
template <class Unit>
using BlockMatcher = VectorMatcher<Unit>;
#else
// Where the target has no vector compares, whole blocks are listed unit by unit too.
template <class Unit>
class BlockMatcher {
public:
    BlockMatcher(const char16_t (&marks)[2], bool marking) : marks_(marks), marking_(marking) {}
    std::uint64_t Bits(const char* block) const {
        return ScalarBits<Unit>(block, kBlockUnits * Unit::kWidth, marks_, marking_);
    }

private:
    const char16_t (&marks_)[2];
    bool marking_;
};
#endif

// Whether the vector scan finds both marks in one pack of their differences.
bool MarksPackTogether(const char16_t (&marks)[2]) {
    const int apart = marks[1] - marks[0];
    return apart >= -127 && apart <= 126;
}

}  // namespace

bool StartsWithByteOrderMark(std::string_view fileBytes) {
    return fileBytes.size() >= 2 && static_cast<unsigned char>(fileBytes[0]) == 0xFF &&
           static_cast<unsigned char>(fileBytes[1]) == 0xFE;
}

bool IsUtf16ByItsBytes(std::string_view fileBytes) {
    return StartsWithByteOrderMark(fileBytes) &&
           (fileBytes.size() == 2 || fileBytes.find('\0') != std::string_view::npos);
}

DicScanner::DicScanner(std::string_view fileBytes, bool utf16, ScanMethod method,
                       std::u16string_view marked)
    : text_(fileBytes.data()),
      position_(fileBytes.data()),
      end_(fileBytes.data() + fileBytes.size()),
      fileEnd_(end_),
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
        // Marks far apart would cost the vector scan of UTF-16 a second pack on every
        // block; none that a load asks for are.
        if (utf16_ && !MarksPackTogether(marks_)) {
            method_ = ScanMethod::Scalar;
        }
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

// The line from position_ to lineFeed, split at equals, without the CR before the LF;
// position_ moves past the line. A line with an empty headword gives nothing: false. The
// entry is written field by field where it goes, as a whole one built first and copied
// stalls the load on the halves just stored.
template <class Unit>
bool DicScanner::CutLine(const char* equals, const char* lineFeed, bool marked, RawEntry& entry) {
    const char* translation = equals + Unit::kWidth;
    const char* translationEnd = lineFeed;
    if (translationEnd > translation &&
        Unit::At(translationEnd - Unit::kWidth) == kCarriageReturn) {
        translationEnd -= Unit::kWidth;
    }
    const char* headword = position_;
    position_ = lineFeed == end_ ? end_ : lineFeed + Unit::kWidth;
    if (equals == headword) {
        return false;
    }
    entry.headword = {headword, static_cast<std::size_t>(equals - headword)};
    entry.translation = {translation, static_cast<std::size_t>(translationEnd - translation)};
    entry.marked = marked;
    return true;
}

// A NUL met on the way is the end of the text: end_ moves there.
template <class Unit>
std::optional<RawEntry> DicScanner::NextScalar() {
    while (position_ < end_) {
        bool marked = false;
        const char* equals = FindScalar<Unit>(position_, u'=', marking_ ? &marked : nullptr);
        if (equals == end_ || Unit::At(equals) == 0) {
            position_ = end_ = equals;
            break;
        }
        const char* translation = equals + Unit::kWidth;
        const char* lineFeed = FindScalar<Unit>(translation, u'\n', nullptr);
        if (lineFeed != end_ && Unit::At(lineFeed) == 0) {
            end_ = lineFeed;
        }
        if (RawEntry entry; CutLine<Unit>(equals, lineFeed, marked, entry)) {
            return entry;
        }
    }
    return std::nullopt;
}

// NextScalar's steps over the listed units: the units between them are plain text. They
// come in order, and those before position_ are used, so each search starts where the
// scalar one would.
template <class Unit>
std::size_t DicScanner::NextListed(std::span<RawEntry> entries) {
    constexpr std::size_t kBlockBytes = kBlockUnits * Unit::kWidth;
    const BlockMatcher<Unit> matcher(marks_, marking_);
    // The walk's place in locals, stored back at the end, so that it stays in registers.
    std::uint64_t bits = bits_;
    std::size_t blockAt = blockAt_;
    std::size_t nextBlock = nextBlock_;
    // The next listed unit, or null after the last: the lowest bit left of the block, the
    // blocks' bits made one at a time, the last, short one unit by unit.
    const auto nextUnit = [&]() -> const char* {
        while (bits == 0) {
            const auto size = static_cast<std::size_t>(end_ - text_);
            if (nextBlock >= size) {
                return nullptr;
            }
            blockAt = nextBlock;
            nextBlock += kBlockBytes;
            bits = nextBlock <= size
                       ? matcher.Bits(text_ + blockAt)
                       : ScalarBits<Unit>(text_ + blockAt, size - blockAt, marks_, marking_);
        }
        const char* unit =
            text_ + blockAt + static_cast<std::size_t>(std::countr_zero(bits)) * Unit::kWidth;
        bits &= bits - 1;
        return unit;
    };
    std::size_t count = 0;
    while (count < entries.size() && position_ < end_) {
        bool marked = false;
        const char* equals = nullptr;
        while ((equals = nextUnit()) != nullptr) {
            const char16_t unit = Unit::At(equals);
            if (unit == u'=' || unit == 0) {
                break;
            }
            marked |= unit == marks_[0] || unit == marks_[1];
        }
        if (equals == nullptr || Unit::At(equals) == 0) {
            position_ = end_ = equals == nullptr ? end_ : equals;
            break;
        }
        const char* lineFeed = nullptr;
        while ((lineFeed = nextUnit()) != nullptr) {
            const char16_t unit = Unit::At(lineFeed);
            if (unit == u'\n' || unit == 0) {
                break;
            }
        }
        if (lineFeed == nullptr) {
            lineFeed = end_;
        } else if (Unit::At(lineFeed) == 0) {
            end_ = lineFeed;
        }
        if (CutLine<Unit>(equals, lineFeed, marked, entries[count])) {
            ++count;
        }
    }
    bits_ = bits;
    blockAt_ = blockAt;
    nextBlock_ = nextBlock;
    return count;
}

std::optional<RawEntry> DicScanner::Next() {
    RawEntry entry;
    return Next(std::span(&entry, 1)) == 1 ? std::optional(entry) : std::nullopt;
}

std::size_t DicScanner::Next(std::span<RawEntry> entries) {
    if (method_ == ScanMethod::Vector) {
        return utf16_ ? NextListed<Unit16>(entries) : NextListed<Byte>(entries);
    }
    std::size_t count = 0;
    while (count < entries.size()) {
        const std::optional<RawEntry> entry = utf16_ ? NextScalar<Unit16>() : NextScalar<Byte>();
        if (!entry) {
            break;
        }
        entries[count++] = *entry;
    }
    return count;
}

}  // namespace vokabix
