#pragma once

#include <string>
#include <vector>

#include "tooltip/markup_node.h"

namespace vokabix {

// The text a reader of the tip sees, for screen readers and tests: tags dropped, breaks
// as CR LF, every table cell that holds text on lines of its own.
std::u16string PlainText(const std::vector<MarkupNode>& nodes);

}  // namespace vokabix
