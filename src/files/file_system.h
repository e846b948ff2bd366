#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// A read-only view of a whole file; the view lives as long as this object.
class MappedFile {
public:
    virtual ~MappedFile() = default;
    virtual std::string_view Bytes() const = 0;
};

// Every file operation of the core goes through this seam, so that tests can
// inject failed writes, truncated files and unmappable sizes.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // None when the file is missing, unreadable, empty or too large to map
    // (4 GiB and more: the format's sizes are 32-bit).
    virtual std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path& path) = 0;
    // None when missing or unreadable; an empty string for an empty file.
    // Files of maxBytes or more are not read and give none as well.
    virtual std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                                     std::size_t maxBytes) = 0;
    // Plain files of the folder whose names end in the suffix (ignoring ASCII case),
    // in the order the file system lists them; file names only.
    virtual std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                         std::u16string_view suffix) = 0;
    // Writes a sibling temporary file and moves it over the target in one step;
    // on failure the old file is left as it was.
    virtual bool ReplaceFileContents(const std::filesystem::path& path, std::string_view contents) = 0;
    // Appends to the file, creating it.
    virtual bool AppendToFile(const std::filesystem::path& path, std::string_view contents) = 0;
};

FileSystem& RealFileSystem();

// The folder of the running executable, with a trailing separator.
std::filesystem::path ProgramFolder();

inline constexpr std::uint64_t kMaxMappableSize = 0xFFFFFFFFull;

}  // namespace vokabix
