/*
 * Converts between number fields' text and 32-bit values, reading any unsuitable text as 0.
 */
#include "windows/options_page_logic.h"

#include <cstdint>
#include <limits>

namespace vokabix {

std::int32_t FieldNumber(std::u16string_view text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (negative) {
        ++at;
    }
    // Covers both an empty text and a lone minus sign.
    if (at == text.size()) {
        return 0;
    }
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < u'0' || text[at] > u'9') {
            return 0;
        }
        value = value * 10 + (text[at] - u'0');
        // Allows one above the maximum so that -2147483648 can be read. Checking after each digit
        // also keeps the 64-bit value from overflowing.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return 0;
        }
    }
    value = negative ? -value : value;
    // Only 2147483648 without a minus sign gets this far.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

std::u16string NumberText(std::int32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace vokabix
