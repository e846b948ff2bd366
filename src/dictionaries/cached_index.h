#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dictionaries/dict_entry.h"
#include "dictionaries/dictionary_index.h"
#include "dictionaries/key_order.h"
#include "dictionaries/yo_prefix_filter.h"
#include "files/file_system.h"

namespace vokabix {

// What tells a .dic file from its later versions without reading it all: its size and
// modification time, read before the file is mapped. Recent: modified so lately that
// another write within the same tick of the clock could keep the time as it is.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    bool recent = false;
};

// Where the text of a .dic lies in its bytes: after a UTF-16 byte order mark, up to the
// NUL unit that ended the scan or the end.
struct TextSpan {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The index of a loaded dictionary as a file: the offset and search prefix of every line
// in the index's order, with the file's stamp, a hash of samples of its bytes, the ё beginnings and
// a hash of the whole. None when an entry does not lie in the file's bytes.
std::optional<std::string> CachedIndexContents(const DictionaryIndex& index,
                                               std::string_view fileBytes, TextSpan text,
                                               const YoPrefixFilter& yoPrefixes,
                                               const FileStamp& stamp, std::uint64_t pathHash);

// 64 bits of hash over the bytes; not for adversaries, for telling versions apart.
std::uint64_t HashBytes(std::string_view bytes, std::uint64_t seed = 0);

// Lookups over the lines of a mapped .dic in the order an index file lists them, without
// building the index: a binary search that reads only the headwords it passes. Entries are
// made when first found and keep their address. Not for editing, and not for lookups on
// several threads at once.
class CachedIndex {
public:
    // None when the cache is damaged, of another version or describes another file: a
    // stamp, size, path or sample of the bytes that differs.
    static std::unique_ptr<CachedIndex> Open(std::unique_ptr<MappedFile> cache,
                                             std::string_view fileBytes, bool utf16,
                                             const FileStamp& stamp, std::uint64_t pathHash);

    std::size_t size() const { return count_; }
    const DictEntry* Find(std::string_view headword) const;
    bool HoldsPrefix(std::string_view prefix) const;
    const YoPrefixFilter& YoPrefixes() const { return yoPrefixes_; }

private:
    CachedIndex(std::unique_ptr<MappedFile> cache, std::string_view fileBytes, bool utf16);

    std::uint32_t OffsetAt(std::size_t index) const;
    // The first line whose headword is not less than the key.
    std::size_t LowerBound(const HeadwordKey& key) const;
    // The line's slices, cut as the scanner cuts them; within the text whatever the bytes.
    DictEntry LineAt(std::uint32_t offset) const;
    std::string_view HeadwordAt(std::uint32_t offset) const;
    // From the offset to the first unit that is the separator, or the end of the text.
    std::size_t FindUnit(std::size_t from, char separator) const;

    std::unique_ptr<MappedFile> cache_;
    std::string_view offsets_;
    std::string_view prefixes_;
    std::string_view file_;
    KeyOrder order_;
    TextSpan text_;
    std::size_t count_ = 0;
    YoPrefixFilter yoPrefixes_;
    mutable std::unordered_map<std::uint32_t, DictEntry> made_;
};

}  // namespace vokabix
