#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// The "order" file: one dictionary file name per line, in the thread code page.
inline constexpr char16_t kOrderFileName[] = u"order";
inline constexpr std::size_t kMaxOrderLineLength = 255;

// Lines end at LF, a CR before it dropped. Reading stops at the first line longer than
// the limit: it and all after it are not used.
std::vector<std::u16string> ReadOrderLines(std::string_view contents);
// Each name with ".dic" and CR LF.
std::string OrderFileContents(const std::vector<std::u16string>& dictionaryNames);

}  // namespace vokabix
