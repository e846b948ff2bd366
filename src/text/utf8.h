#pragma once

#include <string>
#include <string_view>

namespace vokabix {

// Invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// The same into the caller's string, whose buffer is kept: a reader converting line after
// line into one string allocates only when a line is longer than any before.
void Utf8ToUtf16(std::string_view utf8, std::u16string& out);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// Appends one code point (at most U+10FFFF) in UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace vokabix
