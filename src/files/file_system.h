#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_failure.h"

namespace vokabix {

// A read-only view of a whole file; the view lives as long as this object.
class MappedFile {
public:
    virtual ~MappedFile() = default;
    virtual std::string_view Bytes() const = 0;
    // The first bytes will not be read again: the system may drop their pages from the
    // process's memory (a later read brings them back from the file). A hint, so that a
    // large source read once from start to end is not all held at its end.
    virtual void Forget(std::size_t /*bytes*/) {}
};

// A file being written; closed by Close or, unflushed, by the destructor.
class NewFile {
public:
    virtual ~NewFile() = default;
    virtual bool Write(std::string_view bytes) = 0;
    // Down to the disk, so that a rename after it never exposes a partial file.
    virtual bool Flush() = 0;
    virtual bool Close() = 0;
};

// Every file operation of the core goes through this seam, so that tests can
// inject failed writes, truncated files and unmappable sizes.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // None when the file is missing, unreadable, not a plain file, empty or too large
    // to map (4 GiB and more: the format's sizes are 32-bit).
    virtual std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path& path) = 0;
    // None when missing, unreadable or not a plain file; an empty string for an empty
    // file. Files of maxBytes or more are not read and give none as well, with no failure
    // text.
    virtual std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                                     std::size_t maxBytes) = 0;
    // Plain files of the folder whose names end in one of the suffixes (ignoring ASCII
    // case), in the order the file system lists them; file names only. Names the system
    // cannot spell as text are left out. One pass over the folder, whatever it holds: a
    // name is compared before anything else is done with it.
    virtual std::vector<std::filesystem::path> ListFiles(
        const std::filesystem::path& folder,
        std::initializer_list<std::u16string_view> suffixes) = 0;
    // Appends to the file, creating it.
    virtual bool AppendToFile(const std::filesystem::path& path, std::string_view contents) = 0;

    // Creates the file only if no file, folder or link of that name exists, with the
    // permissions of permissionsOf when that file exists. None on failure.
    virtual std::unique_ptr<NewFile> CreateNew(const std::filesystem::path& path,
                                               const std::filesystem::path& permissionsOf) = 0;
    // Moves from over to in one step (both in one folder), durably.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool Remove(const std::filesystem::path& path) = 0;
    // True when anything of that name exists, a dangling link included.
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // The plain file that a replacement of path replaces: the file a link leads to, or the
    // path itself when it is no link or names nothing yet. None when the link leads
    // nowhere or the name belongs to a folder, FIFO or device, which no rename could
    // replace.
    virtual std::optional<std::filesystem::path> ResolveLink(const std::filesystem::path& path) = 0;
    // Temporary files carry their writer's process id, so that a later writer can tell
    // the leftovers of a killed one from files still being written.
    virtual std::uint32_t ProcessId() = 0;
    virtual bool IsProcessRunning(std::uint32_t processId) = 0;
    // Why the last failed call of this thread failed; only meaningful right after it.
    virtual FileFailure LastFailure() { return FileFailure::Other; }
    // Why the last read, write, create or rename that failed on this thread failed, in the
    // system's words (errno, GetLastError); empty when it does not say. Removing is left
    // out: a failed clean-up must not hide the failure before it.
    virtual std::string LastFailureText() { return {}; }
};

FileSystem& RealFileSystem();

// The folder of the running executable, with a trailing separator.
std::filesystem::path ProgramFolder();

inline constexpr std::uint64_t kMaxMappableSize = 0xFFFFFFFFull;

}  // namespace vokabix
