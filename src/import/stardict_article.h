#pragma once

#include <string_view>

#include "import/import_lines.h"

namespace vokabix {

// The translation lines of one StarDict article. With a type sequence (the .ifo's
// "sametypesequence") the fields carry no type bytes and the last one runs to the end;
// without, each field starts with its type. Plain and phonetic text, Pango, HTML and
// XDXF markup become lines; sounds, pictures and resource lists are left out.
// False when a field runs past the end of the article.
bool StardictArticleLines(std::string_view article, std::string_view typeSequence,
                          ImportLines& lines);

}  // namespace vokabix
