#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vokabix {

// Code page -1 marks UTF-16LE text; 0 stands for the thread code page.
inline constexpr int kUtf16CodePage = -1;
inline constexpr int kThreadCodePage = 1251;
// The locale (LCID) whose ANSI code page that is: the thread locale and the clipboard's.
inline constexpr std::uint32_t kRussianLocale = 1049;

struct ConvertedBytes {
    std::string bytes;
    bool replaced = false;
};

// Resolves 0 and numbers we have no table for to the thread code page.
int EffectiveCodePage(int codePage);

ConvertedBytes TextToBytes(std::u16string_view text, int codePage);
// Reuses the caller's buffer; returns true when characters were replaced by "?".
bool TextToBytes(std::u16string_view text, int codePage, std::string& out);
// The same appended to out.
bool AppendTextBytes(std::u16string_view text, int codePage, std::string& out);
std::u16string BytesToText(std::string_view bytes, int codePage);
// Into the caller's string, keeping its buffer.
void BytesToText(std::string_view bytes, int codePage, std::u16string& text);

}  // namespace vokabix
