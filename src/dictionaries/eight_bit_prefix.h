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

// The search prefix of an 8-bit key (see HeadwordKey): inline, as a load computes it for
// every line.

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
