#pragma once

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_entry.h"
#include "import/import_error.h"
#include "text/utf8.h"

namespace vokabix {

inline void PrintTo(const ImportError& error, std::ostream* out) {
    *out << error.message;
}

// Keeps what a reader hands over, lines in UTF-8 for readable expectations.
class RecordingSink final : public ImportSink {
public:
    struct Entry {
        std::string headword;
        std::vector<std::string> lines;
        bool operator==(const Entry&) const = default;
        friend void PrintTo(const Entry& entry, std::ostream* out) {
            *out << entry.headword << " =";
            for (const std::string& line : entry.lines) {
                *out << " [" << line << "]";
            }
        }
    };

    void Describe(const SourceInfo& info) override {
        info_ = info;
        ++describes_;
    }
    void Add(const ImportEntry& entry) override {
        Entry recorded{Utf16ToUtf8(entry.headword), {}};
        for (const std::u16string_view line : entry.lines) {
            recorded.lines.push_back(Utf16ToUtf8(line));
        }
        entries_.push_back(std::move(recorded));
    }
    // Takes the buffers as a sink may, so that a reader that used the entry again after
    // handing it over would show.
    void AddOwned(ImportEntry&& entry) override {
        Add(entry);
        const ImportEntry taken = std::move(entry);
        entry.headword.assign(u"taken");
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    const SourceInfo& Info() const { return info_; }
    int Describes() const { return describes_; }

private:
    std::vector<Entry> entries_;
    SourceInfo info_;
    int describes_ = 0;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Utf16LeWithMark(std::string_view utf8) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : Utf8ToUtf16(utf8)) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// The numbers of a dictd index.
inline std::string Base64Number(std::size_t value) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

// The numbers of a StarDict index.
inline std::string BigEndian32(std::size_t value) {
    std::string bytes(4, '\0');
    for (int i = 3; i >= 0; --i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

// A gzip stream as dictzip writes it (its extra field is not needed to read it whole).
inline std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

inline std::string LittleEndian(std::uint32_t value, std::size_t bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

// The chunk table of a dictzip file, as a test may spoil it before it is written.
struct DictzipTable {
    std::uint32_t version = 1;
    std::uint32_t chunkLength = 0;
    std::uint32_t count = 0;
    std::vector<std::uint32_t> sizes;
    // Where the first chunk's compressed bytes begin in the file.
    std::size_t DataStart() const { return 12 + 4 + 6 + 2 * sizes.size(); }
};

// A dictzip file as dictzip writes it: the text deflated and fully flushed after every
// chunkLength bytes, the stream ended after the last chunk, each chunk's compressed size
// in the "RA" subfield of the gzip header. edit may change the table before it is written.
inline std::string Dictzip(std::string_view text, std::size_t chunkLength,
                           const std::function<void(DictzipTable&)>& edit = {}) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    auto deflatePart = [&](std::string_view part, int flush) {
        std::string out(part.size() * 2 + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
        stream.avail_in = static_cast<uInt>(part.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        out.erase(out.size() - stream.avail_out);
        return out;
    };
    DictzipTable table{1, static_cast<std::uint32_t>(chunkLength), 0, {}};
    std::string deflated;
    for (std::size_t at = 0; at < text.size(); at += chunkLength) {
        const std::string chunk = deflatePart(text.substr(at, chunkLength), Z_FULL_FLUSH);
        table.sizes.push_back(static_cast<std::uint32_t>(chunk.size()));
        deflated += chunk;
    }
    deflated += deflatePart({}, Z_FINISH);
    deflateEnd(&stream);
    table.count = static_cast<std::uint32_t>(table.sizes.size());
    if (edit) {
        edit(table);
    }
    std::string field = "RA" +
                        LittleEndian(static_cast<std::uint32_t>(6 + 2 * table.sizes.size()), 2) +
                        LittleEndian(table.version, 2) + LittleEndian(table.chunkLength, 2) +
                        LittleEndian(table.count, 2);
    for (const std::uint32_t size : table.sizes) {
        field += LittleEndian(size, 2);
    }
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    return std::string("\x1F\x8B\x08\x04\0\0\0\0\0\x03", 10) +
           LittleEndian(static_cast<std::uint32_t>(field.size()), 2) + field + deflated +
           LittleEndian(static_cast<std::uint32_t>(crc), 4) +
           LittleEndian(static_cast<std::uint32_t>(text.size()), 4);
}

}  // namespace vokabix
