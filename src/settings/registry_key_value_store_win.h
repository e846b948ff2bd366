#pragma once

#include <windows.h>

#include <string>

#include "settings/key_value_store.h"

namespace vokabix {

inline constexpr wchar_t kSettingsKey[] = L"Software\\Tandrel\\Vokabix";

// Values under one registry key through the shell's light registry calls, which open and
// close the key on every call. Writing a value creates the key.
class RegistryKeyValueStore final : public KeyValueStore {
public:
    RegistryKeyValueStore(HKEY root, std::wstring subKey)
        : root_(root), subKey_(std::move(subKey)) {}

    std::optional<std::size_t> TryReadValue(const std::u16string& name,
                                            std::span<std::byte> buffer) override;
    bool WriteValue(const std::u16string& name, ValueType type,
                    std::span<const std::byte> bytes) override;
    // False when the value could not be deleted, also when it did not exist.
    bool DeleteValue(const std::u16string& name);

private:
    HKEY root_;
    std::wstring subKey_;
};

}  // namespace vokabix
