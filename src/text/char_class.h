#pragma once

#include "text/text_tables.inc"

namespace vokabix {

// Letters of every script, combining marks and decimal digits.
inline bool IsLetterOrDigit(char16_t unit) {
    const unsigned block = tables::kAlnumBlockIndex[unit >> 8];
    const std::uint32_t word = tables::kAlnumBlocks[block][(unit >> 5) & 7];
    return (word >> (unit & 31)) & 1u;
}

}  // namespace vokabix
