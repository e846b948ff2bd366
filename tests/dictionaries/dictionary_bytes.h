#pragma once

#include <string>
#include <string_view>

#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {

// Test text is written in UTF-8 and stored the way a dictionary file holds it.
inline std::string Cp1251(std::string_view utf8) {
    return TextToBytes(Utf8ToUtf16(utf8), 1251).bytes;
}

inline std::string Utf16Bytes(std::string_view utf8) {
    return TextToBytes(Utf8ToUtf16(utf8), kUtf16CodePage).bytes;
}

inline std::string ByteOrderMark() {
    return "\xFF\xFE";
}

}  // namespace vokabix
