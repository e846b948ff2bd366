#pragma once

#include <initializer_list>
#include <string_view>

namespace vokabix {

// Why a file over kMaxMappableSize is not mapped, in our words: the system has none for it.
inline constexpr char kOverMappingLimitText[] = "4 GB or more, more than a dictionary may hold";

bool EndsWithIgnoringAsciiCase(std::u16string_view name, std::u16string_view suffix);
// Bytes of a name in no known encoding: only ASCII letters fold.
bool EndsWithIgnoringAsciiCase(std::string_view name, std::u16string_view suffix);
// Whether the name ends in any of them.
bool EndsWithAnyIgnoringAsciiCase(std::u16string_view name,
                                  std::initializer_list<std::u16string_view> suffixes);
bool EndsWithAnyIgnoringAsciiCase(std::string_view name,
                                  std::initializer_list<std::u16string_view> suffixes);

}  // namespace vokabix
