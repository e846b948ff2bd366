#pragma once

#include "text/char_class.h"

namespace vokabix {

inline bool IsCentreWordChar(char16_t c) {
    return IsLetterOrDigit(c) || c == u'\'';
}

// Neighbour words swallow hyphens, so "known-fact" beside the centre word is one token.
inline bool IsNeighbourWordChar(char16_t c) {
    return IsCentreWordChar(c) || c == u'-';
}

inline bool IsTokenSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// What msvcrt's iswspace accepts: Unicode White_Space without U+0085. Spelled out
// because glibc's iswspace differs (ASCII only in the C locale, no no-break spaces
// in C.UTF-8), and the native build must classify as the Windows program does.
inline bool IsRangeSpace(char16_t c) {
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x00A0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace vokabix
