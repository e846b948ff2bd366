#pragma once

#include <string>
#include <string_view>

namespace vokabix {

// The morphology ("English", "Russian" or empty) for a language name or code as sources
// write them: "English", "ENG", "en", "Russian", "rus", "ru-RU", ...
std::string MorphologyForLanguage(std::u16string_view language);
// The first language of a pair written "eng-rus" (FreeDict file names) or
// "English-Russian" (dictionary titles); empty when the text holds no such pair.
std::string MorphologyForLanguagePair(std::u16string_view text);

}  // namespace vokabix
