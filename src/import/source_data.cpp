#include "import/source_data.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "files/file_system_common.h"

namespace vokabix {
namespace {

class InflateStream {
public:
    InflateStream() { ok_ = inflateInit2(&stream_, 16 + MAX_WBITS) == Z_OK; }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;
    ~InflateStream() {
        if (ok_) {
            inflateEnd(&stream_);
        }
    }
    bool ok() const { return ok_; }
    z_stream& get() { return stream_; }

private:
    z_stream stream_{};
    bool ok_ = false;
};

bool IsCompressedName(const std::filesystem::path& file) {
    const std::u16string name = file.filename().u16string();
    return EndsWithIgnoringAsciiCase(name, u".dz") || EndsWithIgnoringAsciiCase(name, u".gz");
}

// Decompresses a gzip stream (a dictzip file is one); the error names the byte offset.
std::variant<std::string, ImportError> InflateGzip(std::string_view compressed,
                                                   const std::filesystem::path& file) {
    InflateStream inflater;
    if (!inflater.ok()) {
        return FileError(file, "the decompressor could not start");
    }
    z_stream& stream = inflater.get();
    std::string out;
    out.reserve(std::min<std::size_t>(compressed.size() * 4, std::size_t{1} << 30));
    std::size_t consumed = 0;
    char chunk[1 << 16];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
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
        out.append(chunk, sizeof chunk - stream.avail_out);
        const std::size_t position = consumed - stream.avail_in;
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

std::string_view SourceData::Bytes() const {
    return mapped_ ? mapped_->Bytes() : std::string_view(inflated_);
}

std::variant<SourceData, ImportError> SourceData::Load(const std::filesystem::path& file,
                                                       FileSystem& fileSystem) {
    SourceData data;
    data.mapped_ = fileSystem.MapReadOnly(file);
    if (!data.mapped_) {
        return FileError(file, "cannot be read, or is empty");
    }
    if (!IsCompressedName(file)) {
        return data;
    }
    auto inflated = InflateGzip(data.mapped_->Bytes(), file);
    if (auto* error = std::get_if<ImportError>(&inflated)) {
        return *error;
    }
    data.inflated_ = std::move(std::get<std::string>(inflated));
    data.mapped_.reset();
    return data;
}

}  // namespace vokabix
