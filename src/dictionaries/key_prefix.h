#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/case_map.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokabix {

// The search prefix of a key (see HeadwordKey), as far as it is inline: a load computes
// it for every line. The 8-bit one whole; the UTF-16 one's vector step, which nearly all
// keys of English and Russian take, before KeyOrder's own code for the rest.

#if defined(__SSE2__)
// The first four to eight bytes of a key, byte 0 lowest, zeros after them, read in two
// halves that overlap for fewer than eight: no byte past the key is touched, and the
// bytes both halves hold are the same.
inline std::uint64_t LoadKeyBytes(const unsigned char* bytes, std::size_t size) {
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, bytes, sizeof first);
    std::memcpy(&last, bytes + size - sizeof last, sizeof last);
    return first | static_cast<std::uint64_t>(last) << (8 * (size - sizeof last));
}

// Bytes of all ones where from <= byte < from + size, in the signed range SSE2 compares.
inline __m128i BytesInRange(__m128i bytes, int from, int size) {
    const __m128i moved = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - from)));
    return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(size - 0x80)));
}

// The prefix of a key of four to eight bytes, all at once, where no byte lies in 0x80 to
// 0xBF, whose lower cases take the table; zero when one does. Elsewhere only A to Z and
// 0xC0 to 0xDF have lower cases, 0x20 up.
inline std::uint64_t VectorEightBitPrefix(const unsigned char* bytes, std::size_t size) {
    const __m128i key = _mm_cvtsi64_si128(static_cast<long long>(LoadKeyBytes(bytes, size)));
    if ((_mm_movemask_epi8(BytesInRange(key, 0x80, 0x40)) & 0xFF) != 0) {
        return 0;
    }
    const __m128i upper = _mm_or_si128(BytesInRange(key, 'A', 26), BytesInRange(key, 0xC0, 32));
    const __m128i lower = _mm_add_epi8(key, _mm_and_si128(upper, _mm_set1_epi8(0x20)));
    // Byte 0 is the lowest; the prefix wants it highest.
    return __builtin_bswap64(static_cast<std::uint64_t>(_mm_cvtsi128_si64(lower)));
}

// The first four to eight units of a key as lanes, zeros after them, read in two halves
// that overlap for fewer than eight, so that no byte past the key is touched and the
// length takes no branch.
inline __m128i LoadKeyUnits(const unsigned char* bytes, std::size_t units) {
    std::uint64_t first;
    std::uint64_t last;
    std::memcpy(&first, bytes, sizeof first);
    std::memcpy(&last, bytes + 2 * units - sizeof last, sizeof last);
    // The units from the fifth on; in two shifts, as one of 64 bits would be undefined.
    const unsigned half = 8 * static_cast<unsigned>(8 - units);
    last = (last >> half) >> half;
    return _mm_set_epi64x(static_cast<long long>(last), static_cast<long long>(first));
}

// Lanes of all ones where from <= unit < from + size: the range moved to the bottom of the
// signed one, as SSE2 compares only signed.
inline __m128i UnitsInRange(__m128i units, int from, int size) {
    const __m128i moved = _mm_add_epi16(units, _mm_set1_epi16(static_cast<short>(0x8000 - from)));
    return _mm_cmplt_epi16(moved, _mm_set1_epi16(static_cast<short>(size - 0x8000)));
}

// The prefix of a UTF-16 key of four to eight units, all at once, where each is ASCII or
// Cyrillic, whose codes are one byte and sums; zero when another unit comes first.
inline std::uint64_t VectorUtf16Prefix(const unsigned char* bytes, std::size_t units) {
    const __m128i unit = LoadKeyUnits(bytes, units);
    // Two mask bits a lane; the zeros past the key code to nothing, which packs to zero.
    const unsigned inKey = (1u << (2 * units)) - 1;
    const __m128i ascii = UnitsInRange(unit, 0x20, 0x60);
    // Lower-cased: A to Z and А to Я move up by 0x20, Ѐ to Џ by 0x50.
    __m128i lift = _mm_and_si128(UnitsInRange(unit, 'A', 26), _mm_set1_epi16(0x20));
    __m128i start = _mm_set1_epi16(0x02 - 0x20);
    // The headwords of an English dictionary skip the Cyrillic steps.
    if ((static_cast<unsigned>(_mm_movemask_epi8(ascii)) & inKey) != inKey) {
        const __m128i cyrillic = UnitsInRange(unit, 0x400, 0x60);
        if ((static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(ascii, cyrillic))) & inKey) !=
            inKey) {
            return 0;
        }
        lift = _mm_or_si128(
            lift,
            _mm_or_si128(_mm_and_si128(UnitsInRange(unit, 0x410, 0x20), _mm_set1_epi16(0x20)),
                         _mm_and_si128(UnitsInRange(unit, 0x400, 0x10), _mm_set1_epi16(0x50))));
        start =
            _mm_or_si128(_mm_and_si128(ascii, start),
                         _mm_and_si128(cyrillic, _mm_set1_epi16(static_cast<short>(0x87 - 0x430))));
    }
    const __m128i codes = _mm_add_epi16(_mm_add_epi16(unit, lift), start);
    std::uint64_t little;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&little), _mm_packus_epi16(codes, codes));
    // Unit 0 is the lowest byte; the prefix wants it highest.
    return __builtin_bswap64(little);
}
#endif

inline std::uint64_t EightBitPrefixOf(std::string_view headword) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(headword.data());
    const std::size_t units = headword.size() < 8 ? headword.size() : 8;
#if defined(__SSE2__)
    if (units >= 4) {
        if (const std::uint64_t lowered = VectorEightBitPrefix(bytes, units); lowered != 0) {
            return lowered;
        }
    }
#endif
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < units; ++i) {
        prefix |= static_cast<std::uint64_t>(LowerByte(bytes[i])) << (56 - 8 * i);
    }
    return prefix;
}

}  // namespace vokabix
