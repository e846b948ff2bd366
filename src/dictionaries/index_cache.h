#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionaries/cached_index.h"
#include "dictionaries/dictionary_index.h"
#include "dictionaries/yo_prefix_filter.h"
#include "files/file_system.h"

namespace vokabix {

// A folder of index files, one for each .dic path, so that a process that only looks up
// words need not scan and index every dictionary it loads. An index file is used only
// while it describes the .dic exactly (size, modification time, samples of its bytes) and
// is whole; any other is rebuilt. Files modified in the last seconds are not indexed, as a
// second write could keep their time.
class IndexCache {
public:
    using StampReader = std::function<std::optional<FileStamp>(const std::filesystem::path&)>;

    IndexCache(FileSystem& fileSystem, std::filesystem::path folder, StampReader stampOf);

    // The .dic's stamp, read before the file is mapped: a change after the mapping then
    // shows as another stamp next time. None: no cache for this file.
    std::optional<FileStamp> StampOf(const std::filesystem::path& dic) const;
    std::unique_ptr<CachedIndex> Open(const std::filesystem::path& dic, std::string_view bytes,
                                      bool utf16, const FileStamp& stamp);
    // Replaces the index file in one rename; a failure is noted in Unsaved.
    void Save(const std::filesystem::path& dic, const DictionaryIndex& index,
              std::string_view bytes, TextSpan text, const YoPrefixFilter& yoPrefixes,
              const FileStamp& stamp);
    // The .dic files whose index could not be written.
    const std::vector<std::filesystem::path>& Unsaved() const { return unsaved_; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path IndexPath(std::uint64_t pathHash) const;

    FileSystem& fileSystem_;
    std::filesystem::path folder_;
    StampReader stampOf_;
    std::vector<std::filesystem::path> unsaved_;
};

}  // namespace vokabix
