#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/file_system.h"
#include "import/chunk_inflater.h"
#include "import/dictzip_file.h"
#include "import/import_error.h"
#include "import/source_data.h"

namespace vokabix {

// The text that a dictionary's index points into (dictd's .dict, StarDict's .dict), read
// by offset and length. A dictzip file is inflated a chunk at a time, the last few chunks
// kept, so that memory follows the chunk length and the articles read rather than the
// whole text; any other file is as SourceData gives it (mapped, or inflated whole). While
// the articles come in the order of the text, the next few chunks inflate on a thread of
// their own (ChunkInflater) ahead of the reads, so that the import's own work does not
// wait for them.
class ArticleData {
public:
    // Fails as SourceData::Load does, and when a dictzip chunk table is broken. The limit
    // also bounds what reading the articles inflates in all, chunks inflated again included.
    static std::variant<ArticleData, ImportError> Open(const std::filesystem::path& file,
                                                       FileSystem& fileSystem, std::uint64_t limit);

    // The length of the text, inflated.
    std::uint64_t Size() const;
    // The bytes [offset, offset + length), valid until the next Read. Fails past Size()
    // and when a chunk that holds them is damaged or would pass the limit.
    std::variant<std::string_view, ImportError> Read(std::uint64_t offset, std::uint64_t length);
    // Ends the last Read's view: an article put together from many chunks gives its
    // memory back, so that it is not held beside the lines it became.
    void EndRead();

private:
    struct Chunk {
        std::size_t index = 0;
        std::uint64_t lastUse = 0;
        std::string text;
    };

    ArticleData(std::filesystem::path file, std::uint64_t limit);
    std::variant<const std::string*, ImportError> ChunkText(std::size_t index);
    // The chunk's text, from the thread inflating ahead when it was asked for there.
    ImportStatus Inflate(std::size_t index, std::string& out);
    // After reading chunk index that followed the chunk read before it: the next few start
    // inflating.
    void ReadAhead(std::size_t index);
    bool Holds(std::size_t index) const;

    std::filesystem::path file_;
    std::uint64_t limit_;
    std::optional<SourceData> whole_;
    std::unique_ptr<MappedFile> mapped_;
    // Apart, so that it stays where the thread inflating ahead reads it when this moves.
    std::unique_ptr<const DictzipFile> dictzip_;
    std::vector<Chunk> cache_;
    std::uint64_t uses_ = 0;
    std::uint64_t inflated_ = 0;
    // The chunk inflated last on a read, which tells a walk in the text's order; before
    // the first, one before chunk 0.
    std::size_t lastInflated_ = static_cast<std::size_t>(-1);
    bool readAhead_ = true;
    // An article across chunk boundaries, put together.
    std::string joined_;
    // A chunk's buffer, given to the next one inflating ahead.
    std::string spare_;
    // Last, so that its thread has ended before the file it reads goes.
    std::unique_ptr<ChunkInflater> ahead_;
};

}  // namespace vokabix
