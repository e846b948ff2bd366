#include "dictionaries/cached_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace vokabix {
namespace {

constexpr std::uint64_t kMagic = 0x32584449'5856ull;  // "VXIDX2" read little-endian
constexpr std::uint64_t kUtf16Flag = 1;
// Samples of the .dic's bytes that the hash covers: the first, the last and 62 spread
// between, 256 KB in all; a file of no more is hashed whole.
constexpr std::size_t kSamples = 64;
constexpr std::size_t kSampleBytes = 4096;

// The fields of the file's head, each 64 bits, in this order.
enum Field : std::size_t {
    kMagicField,
    kPathHash,
    kFileSize,
    kModified,
    kSampleHash,
    kFlags,
    kCount,
    kTextStart,
    kTextEnd,
    kYoWords,
    kBodyHash,
    kFields
};
constexpr std::size_t kHeadBytes = kFields * 8;
// Each line's offset, 32 bits, then each line's search prefix, 64 bits (see HeadwordKey).
constexpr std::size_t kLineBytes = 12;

std::uint64_t Read64(const char* at) {
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void Append64(std::string& out, std::uint64_t value) {
    char bytes[8];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof bytes);
}

void Append32(std::string& out, std::uint32_t value) {
    char bytes[4];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof bytes);
}

std::uint64_t SampleHash(std::string_view bytes) {
    if (bytes.size() <= kSamples * kSampleBytes) {
        return HashBytes(bytes);
    }
    std::uint64_t hash = 0;
    const std::size_t last = bytes.size() - kSampleBytes;
    for (std::size_t i = 0; i < kSamples; ++i) {
        hash = HashBytes(bytes.substr(last * i / (kSamples - 1), kSampleBytes), hash);
    }
    return hash;
}

}  // namespace

// Four lanes of multiply and rotate, so that the steps of one lane overlap those of the
// others: the hash reads as fast as memory gives, which a load checking its index needs.
std::uint64_t HashBytes(std::string_view bytes, std::uint64_t seed) {
    constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ull;
    const auto step = [](std::uint64_t lane, std::uint64_t word) {
        return std::rotl((lane ^ word) * kPrime, 29);
    };
    std::uint64_t lanes[4] = {seed ^ (bytes.size() * kPrime), seed + 1, seed + 2, seed + 3};
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 32; at += 32, left -= 32) {
        for (int lane = 0; lane < 4; ++lane) {
            lanes[lane] = step(lanes[lane], Read64(at + 8 * lane));
        }
    }
    for (; left >= 8; at += 8, left -= 8) {
        lanes[0] = step(lanes[0], Read64(at));
    }
    std::uint64_t tail = 0;
    if (left > 0) {
        std::memcpy(&tail, at, left);
    }
    std::uint64_t hash = step(lanes[0], tail);
    for (int lane = 1; lane < 4; ++lane) {
        hash = step(hash, lanes[lane]);
    }
    return (hash ^ (hash >> 31)) * kPrime;
}

std::optional<std::string> CachedIndexContents(const DictionaryIndex& index,
                                               std::string_view fileBytes, TextSpan text,
                                               const YoPrefixFilter& yoPrefixes,
                                               const FileStamp& stamp, std::uint64_t pathHash) {
    std::string body;
    body.reserve(index.size() * kLineBytes + yoPrefixes.Words().size() * 8);
    const auto base = reinterpret_cast<std::uintptr_t>(fileBytes.data());
    for (const DictEntry& entry : index) {
        const auto at = reinterpret_cast<std::uintptr_t>(entry.Headword().data());
        if (at < base + text.start || at >= base + text.end) {
            return std::nullopt;
        }
        Append32(body, static_cast<std::uint32_t>(at - base));
    }
    for (const DictEntry& entry : index) {
        Append64(body, index.key_comp().PrefixOf(entry.Headword()));
    }
    for (const std::uint64_t word : yoPrefixes.Words()) {
        Append64(body, word);
    }
    std::string contents;
    contents.reserve(kHeadBytes + body.size());
    for (const std::uint64_t field :
         {kMagic, pathHash, stamp.size, static_cast<std::uint64_t>(stamp.modified),
          SampleHash(fileBytes), index.key_comp().Utf16() ? kUtf16Flag : 0,
          static_cast<std::uint64_t>(index.size()), static_cast<std::uint64_t>(text.start),
          static_cast<std::uint64_t>(text.end),
          static_cast<std::uint64_t>(yoPrefixes.Words().size()), HashBytes(body)}) {
        Append64(contents, field);
    }
    return contents.append(body);
}

CachedIndex::CachedIndex(std::unique_ptr<MappedFile> cache, std::string_view fileBytes, bool utf16)
    : cache_(std::move(cache)), file_(fileBytes), order_(utf16) {}

std::unique_ptr<CachedIndex> CachedIndex::Open(std::unique_ptr<MappedFile> cache,
                                               std::string_view fileBytes, bool utf16,
                                               const FileStamp& stamp, std::uint64_t pathHash) {
    if (!cache || cache->Bytes().size() < kHeadBytes) {
        return nullptr;
    }
    const std::string_view bytes = cache->Bytes();
    const auto field = [&](Field which) { return Read64(bytes.data() + which * 8); };
    const std::uint64_t count = field(kCount);
    const std::uint64_t yoWords = field(kYoWords);
    const std::uint64_t start = field(kTextStart);
    const std::uint64_t end = field(kTextEnd);
    const bool headFits = field(kMagicField) == kMagic && field(kPathHash) == pathHash &&
                          field(kFileSize) == stamp.size && stamp.size == fileBytes.size() &&
                          field(kModified) == static_cast<std::uint64_t>(stamp.modified) &&
                          field(kFlags) == (utf16 ? kUtf16Flag : 0) && start <= end &&
                          end <= fileBytes.size() && count <= fileBytes.size() &&
                          yoWords <= bytes.size() / 8 &&
                          bytes.size() == kHeadBytes + count * kLineBytes + yoWords * 8;
    if (!headFits || field(kBodyHash) != HashBytes(bytes.substr(kHeadBytes)) ||
        field(kSampleHash) != SampleHash(fileBytes)) {
        return nullptr;
    }
    auto index = std::unique_ptr<CachedIndex>(new CachedIndex(std::move(cache), fileBytes, utf16));
    index->offsets_ = bytes.substr(kHeadBytes, count * 4);
    index->prefixes_ = bytes.substr(kHeadBytes + count * 4, count * 8);
    index->text_ = {static_cast<std::size_t>(start), static_cast<std::size_t>(end)};
    index->count_ = static_cast<std::size_t>(count);
    // Every line must start within the text, on a unit, so that no read leaves it; one
    // pass without a branch, which the compiler makes vector compares.
    const std::uint32_t unitBits = utf16 ? 1 : 0;
    bool outside = false;
    for (std::size_t i = 0; i < index->count_; ++i) {
        const std::uint32_t offset = index->OffsetAt(i);
        outside |= (offset < start) | (offset >= end) | (((offset - start) & unitBits) != 0);
    }
    if (outside) {
        return nullptr;
    }
    std::vector<std::uint64_t> words(yoWords);
    if (yoWords > 0) {
        std::memcpy(words.data(), bytes.data() + kHeadBytes + count * kLineBytes, yoWords * 8);
    }
    if (!index->yoPrefixes_.AssignWords(std::move(words))) {
        return nullptr;
    }
    return index;
}

std::uint32_t CachedIndex::OffsetAt(std::size_t index) const {
    std::uint32_t offset;
    std::memcpy(&offset, offsets_.data() + index * 4, sizeof offset);
    return offset;
}

std::size_t CachedIndex::FindUnit(std::size_t from, char separator) const {
    if (!order_.Utf16()) {
        const void* found = std::memchr(file_.data() + from, separator, text_.end - from);
        return found ? static_cast<const char*>(found) - file_.data() : text_.end;
    }
    for (std::size_t at = from; at + 2 <= text_.end; at += 2) {
        if (file_[at] == separator && file_[at + 1] == '\0') {
            return at;
        }
    }
    return text_.end;
}

std::string_view CachedIndex::HeadwordAt(std::uint32_t offset) const {
    return file_.substr(offset, FindUnit(offset, '=') - offset);
}

DictEntry CachedIndex::LineAt(std::uint32_t offset) const {
    const std::string_view headword = HeadwordAt(offset);
    const std::size_t unit = order_.Utf16() ? 2 : 1;
    const std::size_t from = offset + headword.size() + unit;
    if (from > text_.end) {
        return DictEntry(headword, {});
    }
    std::size_t to = FindUnit(from, '\n');
    // As the scanner cuts: a CR before the line's end, or before the end of the text.
    if (to >= from + unit && file_[to - unit] == '\r' && (unit == 1 || file_[to - 1] == '\0')) {
        to -= unit;
    }
    return DictEntry(headword, file_.substr(from, to - from));
}

std::size_t CachedIndex::LowerBound(const HeadwordKey& key) const {
    std::size_t low = 0;
    std::size_t high = count_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const std::uint64_t prefix = Read64(prefixes_.data() + middle * 8);
        const bool less = prefix != key.prefix
                              ? prefix < key.prefix
                              : order_.Compare(HeadwordAt(OffsetAt(middle)), key.bytes) < 0;
        if (less) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

const DictEntry* CachedIndex::Find(std::string_view headword) const {
    const std::size_t at = LowerBound(order_.KeyOf(headword));
    if (at == count_) {
        return nullptr;
    }
    const std::uint32_t offset = OffsetAt(at);
    if (HeadwordAt(offset) != headword) {
        return nullptr;
    }
    auto made = made_.find(offset);
    if (made == made_.end()) {
        made = made_.emplace(offset, LineAt(offset)).first;
    }
    return &made->second;
}

bool CachedIndex::HoldsPrefix(std::string_view prefix) const {
    const std::size_t at = LowerBound(order_.KeyOf(prefix));
    return at < count_ && order_.StartsWith(HeadwordAt(OffsetAt(at)), prefix);
}

}  // namespace vokabix
