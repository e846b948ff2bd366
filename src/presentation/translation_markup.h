#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "presentation/study_list.h"

namespace vokabix {

// The row of the translation tip: headword over the translation, a 7-pixel spacer, and
// the dictionary's icon with "number/count" below it when there are several results.
// Word and translation go in unescaped: markup in them takes effect.
std::u16string TranslationMarkup(std::u16string_view word, std::u16string_view translation,
                                 std::uint32_t icon, std::uint32_t number, std::uint32_t count);

// The line under a translation that says what became of adding it to the study list, with
// the system's words for a failed write.
std::u16string StudyNoteMarkup(StudyAddition outcome, std::string_view failureText = {});

std::u16string NotFoundMarkup(std::u16string_view word);

}  // namespace vokabix
