#pragma once

#include <string>
#include <string_view>

namespace vokabix {

// The text without diacritics: Latin letters of the code pages lose theirs ("café" ->
// "cafe"), combining marks are dropped (a stress accent over a Cyrillic vowel among
// them), except that и and е followed by a breve or a diaeresis become й and ё, which
// are letters of their own.
std::u16string WithoutAccents(std::u16string_view text);
// Whether WithoutAccents would change the text.
bool HasAccents(std::u16string_view text);

}  // namespace vokabix
