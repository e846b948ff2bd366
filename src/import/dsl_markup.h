#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/line_collector.h"

namespace vokabix {

// The headwords of a DSL heading line: "{...}" parts are shown but not indexed and are
// left out, each "(...)" part is optional and doubles the variants ("colo(u)r" gives
// "colour" and "color"), tags and "\" escapes are resolved.
std::vector<std::u16string> DslHeadwords(std::u16string_view heading);

// Appends the text of one DSL body line to the collector: [m1]..[m9] begin new lines and
// examples ([ex]) stand on lines of their own, [s] media are dropped, other tags ([trn], [com],
// [b], [i], [c ...], [p], [ref], [lang ...], [*], ...) keep only their text, "<<" and ">>" vanish,
// "~" stands for the headword and "\" escapes the next character. The line ends with the body line.
void AppendDslBodyLine(std::u16string_view line, std::u16string_view headword,
                       LineCollector& collector);

}  // namespace vokabix
