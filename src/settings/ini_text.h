#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "settings/key_value_store.h"

namespace vokabix {

// One stored value: its type and its bytes exactly as a registry value holds them.
struct StoredValue {
    ValueType type = ValueType::Binary;
    std::vector<std::byte> bytes;

    friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

using StoredValues = std::map<std::u16string, StoredValue>;

// The values as an INI file of one section, one value a line: a four-byte DWORD as
// dword:0000000F, a string that prints as "text" in UTF-8, anything else as
// hex(TYPE):0c,00 (a string with a NUL or a control character, odd bytes).
std::string FormatIni(const StoredValues& values);
// Reads what FormatIni writes; comments, section lines and lines it cannot read are
// skipped, and a later line of the same name wins.
StoredValues ParseIni(std::string_view text);

}  // namespace vokabix
