#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_text.h"
#include "settings/key_value_store.h"

namespace vokabix {

// Where the INI text lives; implemented over the file system by the program's top.
class IniFile {
public:
    virtual ~IniFile() = default;
    // None when there is no file yet or it cannot be read.
    virtual std::optional<std::string> Read() = 0;
    // Something of the file's name is there, a file that could not be read included.
    virtual bool Exists() = 0;
    // Replaces the whole file so that a kill leaves either the old text or the new.
    virtual bool Replace(std::string_view text) = 0;
    // Why the Read or Replace just made failed, in the system's words; empty when it does
    // not say.
    virtual std::string LastFailureText() { return {}; }
};

// The values of an INI file, read once when the store is made; every write that changes
// a value puts the whole file on disk at once, as the registry would hold it. A file that is
// there but could not be read is never written: its values would be lost for the defaults.
class IniKeyValueStore final : public KeyValueStore {
public:
    explicit IniKeyValueStore(IniFile& file);

    std::optional<std::size_t> TryReadValue(const std::u16string& name,
                                            std::span<std::byte> buffer) override;
    bool WriteValue(const std::u16string& name, ValueType type,
                    std::span<const std::byte> bytes) override;
    std::string LastWriteFailureText() const override { return failureText_; }

private:
    IniFile& file_;
    StoredValues values_;
    std::string failureText_;
    // Why the file that is there was not read; none when it was or there is none.
    std::optional<std::string> unreadText_;
};

}  // namespace vokabix
