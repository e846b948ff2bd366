#pragma once

#include <string_view>

namespace vokabix {

bool EndsWithIgnoringAsciiCase(std::u16string_view name, std::u16string_view suffix);
// Bytes of a name in no known encoding: only ASCII letters fold.
bool EndsWithIgnoringAsciiCase(std::string_view name, std::u16string_view suffix);

}  // namespace vokabix
