#pragma once

#include <filesystem>

#include "diagnostics/rolling_log.h"
#include "files/file_system.h"

namespace vokabix {

inline constexpr char kLogFileName[] = "vokabix.log";
// The log before the last roll-over.
inline constexpr char kPreviousLogFileName[] = "vokabix.old.log";
inline constexpr std::uint64_t kLogLimitBytes = 256 * 1024;

// The log file of a folder, and the previous one beside it; nothing without a folder.
class LogFileStorage final : public LogStorage {
public:
    LogFileStorage(FileSystem& fileSystem, const std::filesystem::path& folder)
        : fileSystem_(fileSystem),
          path_(folder.empty() ? folder : folder / kLogFileName),
          previous_(folder.empty() ? folder : folder / kPreviousLogFileName) {}

    std::uint64_t Size() override;
    bool Append(std::string_view text) override;
    bool RollOver() override;

private:
    FileSystem& fileSystem_;
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace vokabix
