#pragma once

#include <string>
#include <string_view>

#include "text/utf8.h"

namespace vokabix {

// A case's text as a test name can show it: line ends, tabs and other control characters
// as escapes, nothing as "(empty)".
inline std::string CaseText(std::string_view text) {
    if (text.empty()) {
        return "(empty)";
    }
    std::string shown;
    for (const char c : text) {
        switch (c) {
            case '\r':
                shown += "\\r";
                break;
            case '\n':
                shown += "\\n";
                break;
            case '\t':
                shown += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char kDigits[] = "0123456789abcdef";
                    shown += "\\x";
                    shown += kDigits[(c >> 4) & 0xF];
                    shown += kDigits[c & 0xF];
                } else {
                    shown += c;
                }
        }
    }
    return shown;
}

inline std::string CaseText(std::u16string_view text) {
    return CaseText(Utf16ToUtf8(text));
}

}  // namespace vokabix
