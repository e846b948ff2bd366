/*
 * Finds a UTF-16 unit by comparing blocks of eight where SSE2 is available, leaving the rest to
 * the standard search.
 */
#include "text/unit_search.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokabix {

std::size_t FindUnit(std::u16string_view text, char16_t unit, std::size_t from) {
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
    for (; at + 8 <= text.size(); at += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted));
        if (found != 0) {
            // The mask has two bits per unit: a match in unit 3 sets bits 6 and 7, and 6 / 2 gives
            // 3.
            return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(found))) / 2;
        }
    }
#endif
    return text.find(unit, at);
}

}  // namespace vokabix
