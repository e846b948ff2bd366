#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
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

// KeyValueStore::TryReadValue over values held in memory.
std::optional<std::size_t> TryCopyValue(const StoredValues& values, const std::u16string& name,
                                        std::span<std::byte> buffer);

}  // namespace vokabix
