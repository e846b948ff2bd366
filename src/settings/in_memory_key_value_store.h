#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "settings/key_value_store.h"
#include "settings/stored_value.h"
#include "settings/value_bytes.h"

namespace vokabix {

// A key held in memory that keeps every value's type and bytes and a journal of the
// calls made on it, so tests can see names, sizes and order.
class InMemoryKeyValueStore final : public KeyValueStore {
public:
    using Value = StoredValue;

    enum class Access { Read, Write };

    struct Call {
        Access access = Access::Read;
        std::u16string name;
        // The buffer's capacity for a read, the value's size for a write.
        std::size_t byteCount = 0;

        friend bool operator==(const Call&, const Call&) = default;
    };

    std::optional<std::size_t> TryReadValue(const std::u16string& name,
                                            std::span<std::byte> buffer) override;
    bool WriteValue(const std::u16string& name, ValueType type,
                    std::span<const std::byte> bytes) override;

    void Set(const std::u16string& name, Value value);
    void SetDword(const std::u16string& name, std::uint32_t value);
    void SetString(const std::u16string& name, std::u16string_view text);
    // Later writes report failure and change nothing.
    void FailWrites() { failWrites_ = true; }

    const StoredValues& Values() const { return values_; }
    const std::vector<Call>& Journal() const { return journal_; }

private:
    StoredValues values_;
    std::vector<Call> journal_;
    bool failWrites_ = false;
};

}  // namespace vokabix
