/*
 * Keeps one index file per .dic path, named by a hash of that path. Open maps the file and leaves
 * CachedIndex to check it against the stamp and hash; Save writes it under a temporary name and
 * renames it. Both take the stamp that StampOf gives before the .dic is mapped.
 */
#include "dictionaries/index_cache.h"

#include <cstdio>
#include <string>
#include <utility>

#include "files/file_replacement.h"

namespace vokabix {
namespace {

// Normalized by text alone: a/../b.dic and b.dic share an index file, while a symbolic link and
// its target get two.
std::uint64_t PathHash(const std::filesystem::path& dic) {
    const std::u8string text = std::filesystem::absolute(dic).lexically_normal().u8string();
    return HashBytes({reinterpret_cast<const char*>(text.data()), text.size()});
}

}  // namespace

IndexCache::IndexCache(FileSystem& fileSystem, std::filesystem::path folder, StampReader stampOf)
    : fileSystem_(fileSystem), folder_(std::move(folder)), stampOf_(std::move(stampOf)) {}

std::filesystem::path IndexCache::IndexPath(std::uint64_t pathHash) const {
    char name[32];
    // Sixteen digits, the extension and the final zero take 21 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx.vxi", static_cast<unsigned long long>(pathHash));
    return folder_ / name;
}

std::optional<FileStamp> IndexCache::StampOf(const std::filesystem::path& dic) const {
    return stampOf_(dic);
}

std::unique_ptr<CachedIndex> IndexCache::Open(const std::filesystem::path& dic,
                                              std::string_view bytes, bool utf16,
                                              const FileStamp& stamp) {
    const std::uint64_t pathHash = PathHash(dic);
    return CachedIndex::Open(fileSystem_.MapReadOnly(IndexPath(pathHash)), bytes, utf16, stamp,
                             pathHash);
}

void IndexCache::Save(const std::filesystem::path& dic, const DictionaryIndex& index,
                      std::string_view bytes, TextSpan text, const YoPrefixFilter& yoPrefixes,
                      const FileStamp& stamp) {
    if (stamp.recent) {
        return;
    }
    const std::uint64_t pathHash = PathHash(dic);
    const auto contents = CachedIndexContents(index, bytes, text, yoPrefixes, stamp, pathHash);
    // Nothing to write is no failure, so unsaved_ stays as it was, as for a recent stamp.
    if (!contents) {
        return;
    }
    const std::filesystem::path target = IndexPath(pathHash);
    std::filesystem::path temporary = target;
    // The process id keeps two processes that save the same index out of each other's temporary
    // file.
    temporary += "." + std::to_string(fileSystem_.ProcessId());
    temporary += kTemporarySuffix;
    // A torn write is caught by the body's hash; no flush needed.
    auto file = fileSystem_.CreateNew(temporary, {});
    const bool written = file && file->Write(*contents) && file->Close();
    // Lets go of the file before the rename or removal, also where a failed write skipped Close.
    file.reset();
    if (!written || !fileSystem_.Rename(temporary, target)) {
        fileSystem_.Remove(temporary);
        unsaved_.push_back(dic);
    }
}

}  // namespace vokabix
