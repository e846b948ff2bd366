#pragma once

#include <string_view>
#include <vector>

#include "tooltip/markup_node.h"

namespace vokabix {

// Text without "<" is plain text; otherwise it is markup. Carriage returns are dropped,
// line feeds break the line and runs of spaces and tabs collapse to one space. Unknown
// tags and malformed ones are kept as visible text, never rejected.
std::vector<MarkupNode> ParseMarkup(std::u16string_view markup);

}  // namespace vokabix
