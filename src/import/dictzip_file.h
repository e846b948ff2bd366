#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "import/import_error.h"

namespace vokabix {

// A dictzip file (the .dict.dz of dictd and StarDict): one gzip stream, fully flushed
// after every chunk of text, whose header's extra field holds a table of the chunks
// (subfield "RA": version 1, the chunk length, the count, each chunk's compressed size).
// Any chunk inflates on its own, so an article is read without inflating the text before
// it. The view of the file's bytes must outlive this object.
class DictzipFile {
public:
    // Nothing for a file without the table (plain gzip, or no gzip at all); an error,
    // naming the file, when the table is broken or does not match the file. Inflates the
    // last chunk to learn the size of the text.
    static std::variant<std::monostate, DictzipFile, ImportError> Open(
        std::string_view bytes, const std::filesystem::path& file);

    std::uint64_t Size() const { return size_; }
    std::size_t ChunkLength() const { return chunkLength_; }
    std::size_t ChunkCount() const { return starts_.size() - 1; }
    // The file offset of a chunk's compressed bytes, for errors.
    std::uint64_t ChunkStart(std::size_t chunk) const { return starts_[chunk]; }

    // The text of a chunk, into out (whose buffer is reused). Fails when the chunk is
    // damaged or does not inflate to the length the table gives it.
    ImportStatus Inflate(std::size_t chunk, std::string& out) const;

private:
    DictzipFile(std::string_view bytes, std::filesystem::path file, std::size_t chunkLength,
                std::vector<std::uint64_t> starts);
    // The last chunk runs to the trailer: it also holds the end of the deflate stream.
    std::string_view Compressed(std::size_t chunk) const;
    // Inflates the last chunk for the size of the text, checked against the gzip trailer.
    ImportStatus MeasureText();
    std::size_t ExpectedLength(std::size_t chunk) const;

    std::string_view bytes_;
    std::filesystem::path file_;
    std::size_t chunkLength_;
    // Chunk i's compressed bytes are [starts_[i], starts_[i + 1]); the last entry is the
    // end of the table's data.
    std::vector<std::uint64_t> starts_;
    std::uint64_t size_ = 0;
};

}  // namespace vokabix
