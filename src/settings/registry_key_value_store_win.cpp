/*
 * Reads, writes and deletes raw values under one key with the shell's registry functions. Nothing
 * is cached, so a read sees what the registry holds at that moment. Any result but ERROR_SUCCESS
 * becomes none or false, without the reason.
 */
#include "settings/registry_key_value_store_win.h"

#include <shlwapi.h>

#include "platform/wide_text_win.h"

namespace vokabix {

std::optional<std::size_t> RegistryKeyValueStore::TryReadValue(const std::u16string& name,
                                                               std::span<std::byte> buffer) {
    DWORD type = 0;
    // Goes in as the buffer's capacity in bytes and comes back as the number of bytes copied,
    // which is what the caller gets.
    DWORD size = static_cast<DWORD>(buffer.size());
    // ERROR_MORE_DATA when the value is larger than the buffer: the caller keeps its default.
    if (::SHGetValueW(root_, subKey_.c_str(), Wide(name).c_str(), &type, buffer.data(), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(size);
}

bool RegistryKeyValueStore::WriteValue(const std::u16string& name, ValueType type,
                                       std::span<const std::byte> bytes) {
    return ::SHSetValueW(root_, subKey_.c_str(), Wide(name).c_str(), static_cast<DWORD>(type),
                         bytes.data(), static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

bool RegistryKeyValueStore::DeleteValue(const std::u16string& name) {
    return ::SHDeleteValueW(root_, subKey_.c_str(), Wide(name).c_str()) == ERROR_SUCCESS;
}

}  // namespace vokabix
