/*
 * Loads a source file and offers its bytes through one view, whether it is stored plain or
 * gzip-compressed. Load maps the file and, if the name marks it as compressed, inflates the
 * mapping into a buffer and lets the mapping go. From then on, whether a mapping is held tells
 * Bytes and Forget which of the two forms they deal with. Failures come back as an ImportError in
 * the variant.
 */
#include "import/source_data.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "files/file_system_common.h"
#include "import/import_limits.h"
#include "import/inflate_stream.h"

namespace vokabix {
namespace {

// The size the gzip trailer records (modulo 4 GiB); a hint only, as a hostile file may lie.
std::uint64_t RecordedSize(std::string_view compressed) {
    // A gzip header takes at least 10 bytes and the trailer 8, so shorter data has no size to
    // read.
    if (compressed.size() < 18) {
        return 0;
    }
    std::uint64_t size = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The size is stored lowest byte first: 00 01 00 00 gives 256. Without the unsigned cast,
        // a byte above 0x7F could be sign-extended and set all the higher bits.
        size |= std::uint64_t{static_cast<unsigned char>(compressed[compressed.size() - 4 + i])}
                << (8 * i);
    }
    return size;
}

// Decompresses a gzip stream (a dictzip file is one); the error names the byte offset.
// The buffer grows to the recorded size at once, then doubles, never past the limit: a
// string would double past it and hold twice the limit at the end.
std::variant<std::vector<char>, ImportError> InflateGzip(std::string_view compressed,
                                                         const std::filesystem::path& file,
                                                         std::uint64_t limit) {
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    InflateStream inflater(16 + MAX_WBITS);
    if (!inflater.ok()) {
        return FileError(file, "the decompressor could not start");
    }
    z_stream& stream = inflater.get();
    std::vector<char> out;
    // The compressed size stands in when the recorded one is missing or smaller. A 1,000-byte file
    // that records 5,000 reserves 5,001 bytes, if the limit allows.
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(
        std::max<std::uint64_t>(RecordedSize(compressed), compressed.size()) + 1, limit)));
    std::size_t consumed = 0;
    char chunk[1 << 16];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            // zlib counts its input in a uInt, so a larger file is handed over in several pieces.
            const std::size_t piece = std::min<std::size_t>(compressed.size() - consumed,
                                                            std::numeric_limits<uInt>::max());
            stream.next_in =
                reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data() + consumed));
            stream.avail_in = static_cast<uInt>(piece);
            consumed += piece;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Bytes handed to zlib less those it has not read yet: the offset that the errors below
        // report.
        const std::size_t position = consumed - stream.avail_in;
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the chunk is added, so the buffer never holds more than the limit; exactly
        // the limit is allowed.
        if (out.size() + produced > limit) {
            return ByteError(file, position,
                             "inflates to more than " + LimitText(limit) +
                                 ", the most an import takes: not imported");
        }
        if (out.size() + produced > out.capacity()) {
            // With a limit of 150 MiB, a full buffer of 100 MiB grows to 150, not 200. The check
            // above ensures that the chunk still fits.
            out.reserve(static_cast<std::size_t>(
                std::min<std::uint64_t>(std::uint64_t{out.capacity()} * 2 + produced, limit)));
        }
        out.insert(out.end(), chunk, chunk + produced);
        // Z_BUF_ERROR means that zlib could make no progress. With input left, the next round
        // supplies more; with none left, the stream has no proper end.
        if (status == Z_BUF_ERROR && position == compressed.size()) {
            return ByteError(file, position, "the compressed data ends early (truncated file)");
        }
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            return ByteError(file, position, "the compressed data is damaged");
        }
    }
    return out;
}

}  // namespace

// Only the name decides; the content is not examined.
bool IsCompressedName(const std::filesystem::path& file) {
    const std::u16string name = file.filename().u16string();
    return EndsWithIgnoringAsciiCase(name, u".dz") || EndsWithIgnoringAsciiCase(name, u".gz");
}

std::string_view SourceData::Bytes() const {
    return mapped_ ? mapped_->Bytes() : std::string_view(inflated_.data(), inflated_.size());
}

// Has an effect only on a mapping; an inflated buffer stays whole.
void SourceData::Forget(std::size_t bytes) const {
    if (mapped_) {
        mapped_->Forget(bytes);
    }
}

std::variant<SourceData, ImportError> SourceData::Load(const std::filesystem::path& file,
                                                       FileSystem& fileSystem,
                                                       std::uint64_t limit) {
    SourceData data;
    data.mapped_ = fileSystem.MapReadOnly(file);
    if (!data.mapped_) {
        return FileError(file, "cannot be read, or is empty", fileSystem);
    }
    if (!IsCompressedName(file)) {
        return data;
    }
    auto inflated = InflateGzip(data.mapped_->Bytes(), file, limit);
    if (auto* error = std::get_if<ImportError>(&inflated)) {
        return *error;
    }
    data.inflated_ = std::move(std::get<std::vector<char>>(inflated));
    // Inflating reads from the mapping, so it can go only now. It must go, as Bytes would
    // otherwise still return the compressed data.
    data.mapped_.reset();
    return data;
}

}  // namespace vokabix
