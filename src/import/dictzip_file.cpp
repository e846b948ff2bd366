/*
 * Gives access to single chunks of a dictzip file's text. Open reads the gzip header, turns the
 * chunk table's sizes into file offsets and has MeasureText inflate the last chunk, which fixes
 * the size of the whole text. Only then can Inflate know the length each chunk must have, and it
 * holds every result against that. All inflation passes through InflateRaw, which bounds the
 * output and reports what it saw, leaving the verdict to its callers.
 */
#include "import/dictzip_file.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "import/inflate_stream.h"

namespace vokabix {
namespace {

// Magic bytes, method, flags, time, extra flags and system; with kExtraFlag set, the two-byte
// length of the extra field comes next.
constexpr std::size_t kFixedHeaderSize = 10;
// The CRC-32 of the text, then its length modulo 2^32, four bytes each.
constexpr std::size_t kTrailerSize = 8;
// Bits of the flag byte, bytes[3]. The parts they announce follow in the order extra field, name,
// comment, header check sum.
constexpr unsigned kExtraFlag = 4;
constexpr unsigned kNameFlag = 8;
constexpr unsigned kCommentFlag = 16;
constexpr unsigned kHeaderCrcFlag = 2;
// Version, chunk length and chunk count, two bytes each, ahead of the sizes.
constexpr std::size_t kTableHead = 6;

// The bytes 34 12 (hex) give 0x1234. Callers must make sure that at + count lies within bytes, as
// nothing is checked here. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return value;
}

struct RawInflation {
    bool started = true;
    bool damaged = false;
    // The deflate stream's last block was reached.
    bool ended = false;
    // False when bytes follow the stream's end, or when the output filled up before the input was
    // used.
    bool consumedAll = false;
};

// Raw deflate data into out, stopping one byte past cap: that byte shows data that
// inflates to more than it should, without inflating the rest of it.
RawInflation InflateRaw(std::string_view input, std::size_t cap, std::string& out) {
    RawInflation result;
    // Negative window bits make zlib expect bare deflate data: a chunk has no gzip header or
    // trailer of its own.
    InflateStream inflater(-MAX_WBITS);
    if (!inflater.ok()) {
        result.started = false;
        return result;
    }
    z_stream& stream = inflater.get();
    out.resize(cap + 1);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    // The cap is at most 65535, the largest chunk length two bytes can give, so the size fits
    // uInt.
    stream.avail_out = static_cast<uInt>(out.size());
    std::size_t consumed = 0;
    int status = Z_OK;
    // Ends at the stream's end, on an error, with the output full, or through the break once the
    // input is used up; that last case leaves Z_OK, which is no damage.
    while (status == Z_OK && stream.avail_out > 0) {
        if (stream.avail_in == 0) {
            if (consumed == input.size()) {
                break;
            }
            // avail_in is a uInt, so input longer than that goes in by pieces. The last chunk's
            // input runs to the trailer and is not bounded by a table entry.
            const std::size_t piece =
                std::min<std::size_t>(input.size() - consumed, std::numeric_limits<uInt>::max());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + consumed));
            stream.avail_in = static_cast<uInt>(piece);
            consumed += piece;
        }
        status = inflate(&stream, Z_SYNC_FLUSH);
    }
    // Z_BUF_ERROR: the input ran out before the stream's end, as it does after a chunk.
    result.damaged = status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR;
    result.ended = status == Z_STREAM_END;
    result.consumedAll = consumed == input.size() && stream.avail_in == 0;
    // Drops the part that was not written; a size of cap + 1 tells the caller that there was too
    // much text.
    out.resize(out.size() - stream.avail_out);
    return result;
}

// The faults of an inflation that make its output worthless.
ImportStatus Judge(const RawInflation& result, const std::filesystem::path& file, std::size_t chunk,
                   std::uint64_t at) {
    if (!result.started) {
        return FileError(file, "the decompressor could not start");
    }
    if (result.damaged) {
        return ByteError(file, static_cast<std::size_t>(at),
                         "chunk " + std::to_string(chunk) + " of the dictzip file is damaged");
    }
    // A wrong length or a stream that has not ended passes here, since what is right differs
    // between the last chunk and those before it.
    return std::nullopt;
}

// Past the optional name, comment and header check sum; none when the header is cut off.
std::optional<std::size_t> DataStart(std::string_view bytes, unsigned flags, std::size_t at) {
    // Both are zero-terminated, and the name comes first.
    for (const unsigned flag : {kNameFlag, kCommentFlag}) {
        if (flags & flag) {
            const std::size_t end = bytes.find('\0', at);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            at = end + 1;
        }
    }
    if (flags & kHeaderCrcFlag) {
        // This may point past the end of bytes; Open compares it with the place of the trailer.
        at += 2;
    }
    return at;
}

// The "RA" subfield of the gzip extra field; none when there is none or the extra field
// is not laid out in subfields (then it is no dictzip file, and zlib judges it whole).
std::optional<std::string_view> ChunkTableField(std::string_view bytes, std::size_t extraEnd) {
    // A subfield is two id bytes, a two-byte length and the data. The first starts at 12, after
    // the fixed header and the field's own length: an "RA" there with length 10 has its data at 16
    // to 25, enough for two chunks. The caller has made sure that extraEnd lies within bytes.
    for (std::size_t at = kFixedHeaderSize + 2; at + 4 <= extraEnd;) {
        const std::size_t length = static_cast<std::size_t>(LittleEndian(bytes, at + 2, 2));
        if (at + 4 + length > extraEnd) {
            return std::nullopt;
        }
        if (bytes[at] == 'R' && bytes[at + 1] == 'A') {
            return bytes.substr(at + 4, length);
        }
        at += 4 + length;
    }
    return std::nullopt;
}

}  // namespace

// starts needs at least one entry, as ChunkCount() is its size less one. size_ stays 0 until
// MeasureText has run.
DictzipFile::DictzipFile(std::string_view bytes, std::filesystem::path file,
                         std::size_t chunkLength, std::vector<std::uint64_t> starts)
    : bytes_(bytes),
      file_(std::move(file)),
      chunkLength_(chunkLength),
      starts_(std::move(starts)) {}

std::variant<std::monostate, DictzipFile, ImportError> DictzipFile::Open(
    std::string_view bytes, const std::filesystem::path& file) {
    // These 20 bytes let the flags and the extra field's length be read below, and keep
    // bytes.size() - kTrailerSize from wrapping around.
    if (bytes.size() < kFixedHeaderSize + 2 + kTrailerSize ||
        static_cast<unsigned char>(bytes[0]) != 0x1F ||
        static_cast<unsigned char>(bytes[1]) != 0x8B || bytes[2] != Z_DEFLATED) {
        return std::monostate();
    }
    const unsigned flags = static_cast<unsigned char>(bytes[3]);
    const std::size_t extraEnd =
        kFixedHeaderSize + 2 + static_cast<std::size_t>(LittleEndian(bytes, kFixedHeaderSize, 2));
    if (!(flags & kExtraFlag) || extraEnd > bytes.size()) {
        return std::monostate();
    }
    const std::optional<std::string_view> table = ChunkTableField(bytes, extraEnd);
    // A table of another version cannot be read; the stream still inflates whole.
    if (!table || (table->size() >= 2 && LittleEndian(*table, 0, 2) != 1)) {
        return std::monostate();
    }
    // The table is a view into bytes, so the pointer difference is its file offset.
    const std::size_t tableAt = static_cast<std::size_t>(table->data() - bytes.data());
    // A table too short even for a version number also gets here, and is reported as an error
    // rather than taken for plain gzip.
    if (table->size() < kTableHead) {
        return ByteError(file, tableAt, "the dictzip chunk table is cut short");
    }
    const std::size_t chunkLength = static_cast<std::size_t>(LittleEndian(*table, 2, 2));
    const std::size_t count = static_cast<std::size_t>(LittleEndian(*table, 4, 2));
    if (chunkLength == 0) {
        return ByteError(file, tableAt, "the dictzip chunk table gives chunks of 0 bytes");
    }
    // Three chunks need exactly 6 + 2 * 3 = 12 bytes. The loop over the sizes below relies on
    // this.
    if (table->size() != kTableHead + 2 * count) {
        return ByteError(file, tableAt,
                         "the dictzip chunk table announces " + std::to_string(count) +
                             " chunks but holds " +
                             std::to_string((table->size() - kTableHead) / 2) + " sizes");
    }
    const std::optional<std::size_t> dataStart = DataStart(bytes, flags, extraEnd);
    if (!dataStart || *dataStart > bytes.size() - kTrailerSize) {
        return ByteError(file, extraEnd, "the gzip header ends early (truncated file)");
    }
    // Running sums: data from 100 with sizes 40 and 30 gives 100, 140, 170, one entry more than
    // there are chunks.
    std::vector<std::uint64_t> starts{*dataStart};
    for (std::size_t i = 0; i < count; ++i) {
        starts.push_back(starts.back() + LittleEndian(*table, kTableHead + 2 * i, 2));
    }
    const std::uint64_t available = bytes.size() - kTrailerSize - *dataStart;
    // A table that covers less than the file holds is accepted here, since the last chunk is taken
    // up to the trailer; MeasureText checks what lies in the rest.
    if (starts.back() - *dataStart > available) {
        return ByteError(file, tableAt,
                         "the dictzip chunk table gives " +
                             std::to_string(starts.back() - *dataStart) +
                             " bytes of compressed data where the file holds " +
                             std::to_string(available) + " (truncated file?)");
    }
    DictzipFile dictzip(bytes, file, chunkLength, std::move(starts));
    // Has to succeed before the object is handed out, because the last chunk's expected length
    // comes from size_.
    if (ImportStatus error = dictzip.MeasureText()) {
        return *error;
    }
    return dictzip;
}

// chunk must be below ChunkCount().
std::string_view DictzipFile::Compressed(std::size_t chunk) const {
    const std::uint64_t end =
        chunk + 1 < ChunkCount() ? starts_[chunk + 1] : bytes_.size() - kTrailerSize;
    return bytes_.substr(static_cast<std::size_t>(starts_[chunk]),
                         static_cast<std::size_t>(end - starts_[chunk]));
}

// With chunks of 1000 bytes and a text of 2400, chunks 0 and 1 give 1000 and chunk 2 gives 400.
std::size_t DictzipFile::ExpectedLength(std::size_t chunk) const {
    return chunk + 1 < ChunkCount()
               ? chunkLength_
               : static_cast<std::size_t>(size_ - std::uint64_t{chunk} * chunkLength_);
}

ImportStatus DictzipFile::MeasureText() {
    const std::size_t count = ChunkCount();
    // Without chunks, what lies between header and trailer must still end the stream.
    const std::string_view last = count == 0
                                      ? bytes_.substr(static_cast<std::size_t>(starts_[0]),
                                                      bytes_.size() - kTrailerSize - starts_[0])
                                      : Compressed(count - 1);
    const std::uint64_t lastAt = count == 0 ? starts_[0] : starts_[count - 1];
    std::string text;
    const RawInflation result = InflateRaw(last, count == 0 ? 0 : chunkLength_, text);
    if (ImportStatus error = Judge(result, file_, count == 0 ? 0 : count - 1, lastAt)) {
        return error;
    }
    // Three signs of data beyond the table: more text than one chunk may hold, a stream without
    // its final block, and bytes left over after that block.
    if (text.size() > (count == 0 ? 0 : chunkLength_) || !result.ended || !result.consumedAll) {
        return ByteError(file_, lastAt,
                         "the compressed data goes on past the dictzip chunk table's last chunk");
    }
    // Every chunk but the last is taken as full: three chunks of 1000 whose last inflates to 400
    // make 2400.
    size_ = count == 0 ? 0 : std::uint64_t{count - 1} * chunkLength_ + text.size();
    const std::uint64_t recorded = LittleEndian(bytes_, bytes_.size() - 4, 4);
    // The trailer keeps only the low 32 bits, so a text of 2^32 + 5 bytes is recorded as 5.
    if ((size_ & 0xFFFFFFFF) != recorded) {
        return ByteError(file_, bytes_.size() - 4,
                         "the gzip trailer records " + std::to_string(recorded) +
                             " bytes of text where the dictzip chunk table makes " +
                             std::to_string(size_));
    }
    return std::nullopt;
}

ImportStatus DictzipFile::Inflate(std::size_t chunk, std::string& out) const {
    const std::size_t expected = ExpectedLength(chunk);
    const RawInflation result = InflateRaw(Compressed(chunk), expected, out);
    if (ImportStatus error = Judge(result, file_, chunk, starts_[chunk])) {
        return error;
    }
    const std::size_t at = static_cast<std::size_t>(starts_[chunk]);
    // Inflation stops at expected + 1 bytes, so an overlong chunk's real length is unknown and the
    // message says "more than".
    if (out.size() != expected) {
        return ByteError(file_, at,
                         "chunk " + std::to_string(chunk) + " inflates to " +
                             (out.size() > expected ? "more than " : "") +
                             std::to_string(std::min(out.size(), expected)) +
                             " bytes where the dictzip chunk table gives " +
                             std::to_string(expected));
    }
    // The stream's end inside an earlier chunk leaves the chunks after it unreadable.
    if (result.ended && chunk + 1 < ChunkCount()) {
        return ByteError(file_, at,
                         "the compressed data ends in chunk " + std::to_string(chunk) + " of " +
                             std::to_string(ChunkCount()) + " of the dictzip chunk table");
    }
    return std::nullopt;
}

}  // namespace vokabix
