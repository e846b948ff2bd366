#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vokabix {

// Numbered as the registry's REG_ types, so a registry store passes them straight on.
enum class ValueType : std::uint32_t {
    String = 1,
    Binary = 3,
    Dword = 4,
};

// Named values under one key, read and written as raw bytes.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // Copies the value into the buffer and gives its size in bytes; none when the value
    // is missing or larger than the buffer. The stored type is not examined.
    virtual std::optional<std::size_t> TryReadValue(const std::u16string& name,
                                                    std::span<std::byte> buffer) = 0;
    // Creates the key when it does not exist yet; false when the write failed.
    virtual bool WriteValue(const std::u16string& name, ValueType type,
                            std::span<const std::byte> bytes) = 0;
    // Why the last write that failed failed, in the system's words; empty when the store
    // does not say.
    virtual std::string LastWriteFailureText() const { return {}; }
};

}  // namespace vokabix
