#pragma once

#include <string_view>

#include "import/import_entry.h"

namespace vokabix {

// A dictd article is plain text: its first line repeats the headword (FreeDict adds the
// pronunciation), the body is wrapped at a fixed width with indented senses. The entry
// gets the headword as the article spells it when the index only dropped punctuation
// from it, and one line per sense with the wrapped lines joined again.
ImportEntry DictdArticleEntry(std::u16string_view indexHeadword, std::u16string_view article);

}  // namespace vokabix
