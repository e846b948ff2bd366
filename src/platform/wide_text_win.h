#pragma once

#include <string>
#include <string_view>

namespace vokabix {

// Our UTF-16 text as the W functions take it (wchar_t is 16 bits on Windows).
inline std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

}  // namespace vokabix
