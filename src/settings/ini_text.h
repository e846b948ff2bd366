#pragma once

#include <string>
#include <string_view>

#include "settings/stored_value.h"

namespace vokabix {

// The values as an INI file of one section, one value a line: a four-byte DWORD as
// dword:0000000F, a string that prints as "text" in UTF-8, anything else as
// hex(TYPE):0c,00 (a string with a NUL or a control character, odd bytes).
std::string FormatIni(const StoredValues& values);
// Reads what FormatIni writes; comments, section lines and lines it cannot read are
// skipped, and a later line of the same name wins.
StoredValues ParseIni(std::string_view text);

}  // namespace vokabix
