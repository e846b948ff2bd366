#pragma once

#include <filesystem>
#include <optional>

#include "dictionaries/cached_index.h"

namespace vokabix {

// The user's own folder for the lookup tool's index files: "vokabix" in XDG_CACHE_HOME or
// ~/.cache, "Vokabix\IndexCache" in LOCALAPPDATA on Windows; none when the environment
// names no such place.
std::optional<std::filesystem::path> DefaultIndexCacheFolder();

// The file's size and modification time from the file system; recent when modified less
// than a few seconds ago (or in the future), as a second write could keep that time.
std::optional<FileStamp> ReadFileStamp(const std::filesystem::path& file);

}  // namespace vokabix
