#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// The "order" file: one dictionary file name per line, in the thread code page. A name
// that code page cannot spell is written in UTF-8 behind the UTF-8 mark (EF BB BF): readers
// of the code page alone see a name of no dictionary there and pass over it, as over a
// line of a removed one.
inline constexpr char16_t kOrderFileName[] = u"order";
// Readers of old stopped at a longer line, so that no line written is longer.
inline constexpr std::size_t kMaxOrderLineLength = 255;

// Lines end at LF, a CR before it dropped. A line longer than the limit is passed over.
std::vector<std::u16string> ReadOrderLines(std::string_view contents);
// Each name with ".dic" and CR LF; a name whose line would be longer than the limit, or
// which holds a line break, is left out.
std::string OrderFileContents(const std::vector<std::u16string>& dictionaryNames);

}  // namespace vokabix
