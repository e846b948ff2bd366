#pragma once

#include <string_view>

#include "import/import_entry.h"

namespace vokabix {

// A dictd article is plain text: its first line repeats the headword (FreeDict adds the
// pronunciation), the body is wrapped at a fixed width with indented senses. The entry
// keeps the index's headword, which the counts of the source refer to (dictfmt lower-cases
// it and may drop punctuation), and gets one line per sense with the wrapped lines joined.
ImportEntry DictdArticleEntry(std::u16string_view indexHeadword, std::u16string_view article);

}  // namespace vokabix
