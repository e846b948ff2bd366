#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "text/text_tables.inc"

namespace vokabix {

// The Russian locale's lower case for 8-bit keys: Windows-1251's mapping on byte
// values, whatever code page the bytes are really in.
inline unsigned char LowerByte(unsigned char byte) { return tables::kLower1251[byte]; }

// Unicode simple lower case of one UTF-16 code unit.
inline char16_t LowerUnit(char16_t unit) {
    const unsigned block = tables::kLowerDeltaBlockIndex[unit >> tables::kLowerDeltaBlockBits];
    const unsigned offset = unit & ((1u << tables::kLowerDeltaBlockBits) - 1);
    return static_cast<char16_t>(unit + tables::kLowerDeltaBlocks[block][offset]);
}

// Equal after LowerUnit on every unit.
inline bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b,
                              [](char16_t x, char16_t y) { return LowerUnit(x) == LowerUnit(y); });
}

}  // namespace vokabix
