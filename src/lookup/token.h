#pragma once

#include <cstdint>

namespace vokabix {

enum class TokenKind { None, Word, Hyphen, Space };

// A run of characters [begin, end) of the fragment.
struct Token {
    TokenKind kind = TokenKind::None;
    std::int32_t begin = 0;
    std::int32_t end = 0;
};

}  // namespace vokabix
