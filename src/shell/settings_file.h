#pragma once

#include <filesystem>

#include "files/file_system.h"
#include "settings/ini_key_value_store.h"

namespace vokabix {

// The INI file of a portable copy's settings, replaced by one rename so that a kill
// leaves the old settings or the new.
class SettingsFile final : public IniFile {
public:
    SettingsFile(FileSystem& files, std::filesystem::path path)
        : files_(files), path_(std::move(path)) {}

    std::optional<std::string> Read() override;
    bool Exists() override { return files_.Exists(path_); }
    bool Replace(std::string_view text) override;
    std::string LastFailureText() override { return files_.LastFailureText(); }

private:
    FileSystem& files_;
    std::filesystem::path path_;
};

}  // namespace vokabix
