#pragma once

#include <string_view>

#include "import/source_format.h"

namespace vokabix {

// Imports the input as a source of the format and checks that the written dictionary
// loads back to exactly the entries the import collected, under the code page chosen by
// the input's first byte (bit 0: UTF-16, else Windows-1251). The source's files are the
// rest of the input cut at kFileSeparator, in the format's order.
void CheckImport(SourceFormat format, std::string_view input);

inline constexpr std::string_view kFileSeparator = "\n@@@\n";

}  // namespace vokabix
