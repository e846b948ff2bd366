/*
 * Answers reads and writes from a map in memory, noting each in a journal before its outcome is
 * known; the Set functions fill the map without leaving a trace there.
 */
#include "settings/in_memory_key_value_store.h"

#include <utility>

namespace vokabix {

std::optional<std::size_t> InMemoryKeyValueStore::TryReadValue(const std::u16string& name,
                                                               std::span<std::byte> buffer) {
    // Journaled first, so a read that finds nothing shows up too.
    journal_.push_back({Access::Read, name, buffer.size()});
    return TryCopyValue(values_, name, buffer);
}

bool InMemoryKeyValueStore::WriteValue(const std::u16string& name, ValueType type,
                                       std::span<const std::byte> bytes) {
    journal_.push_back({Access::Write, name, bytes.size()});
    // The refused write is already in the journal, and the old value stays.
    if (failWrites_) {
        return false;
    }
    values_[name] = Value{type, {bytes.begin(), bytes.end()}};
    return true;
}

void InMemoryKeyValueStore::Set(const std::u16string& name, Value value) {
    values_[name] = std::move(value);
}

void InMemoryKeyValueStore::SetDword(const std::u16string& name, std::uint32_t value) {
    Set(name, {ValueType::Dword, DwordBytes(value)});
}

void InMemoryKeyValueStore::SetString(const std::u16string& name, std::u16string_view text) {
    Set(name, {ValueType::String, StringBytes(text)});
}

}  // namespace vokabix
