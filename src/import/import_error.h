#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_system.h"

namespace vokabix {

// A failed import: the message names the file and the position.
struct ImportError {
    std::string message;
};

using ImportStatus = std::optional<ImportError>;

std::string DisplayPath(const std::filesystem::path& file);
ImportError FileError(const std::filesystem::path& file, std::string_view what);
// The same with the reason the file system gave for its last failure, where it gave one.
ImportError FileError(const std::filesystem::path& file, std::string_view what,
                      FileSystem& fileSystem);
ImportError LineError(const std::filesystem::path& file, std::size_t line, std::string_view what);
ImportError ByteError(const std::filesystem::path& file, std::size_t offset, std::string_view what);

}  // namespace vokabix
