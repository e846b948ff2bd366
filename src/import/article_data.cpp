#include "import/article_data.h"

#include <algorithm>
#include <utility>

#include "import/import_limits.h"

namespace vokabix {
namespace {

// Enough for the articles of an index in about the order of the text, a few chunks apart.
constexpr std::size_t kCachedChunks = 8;
// Chunks asked for ahead of the reads: the thread inflates one while the import reads
// another, and those in hand cover a chunk that takes longer.
constexpr std::size_t kChunksAhead = 3;

}  // namespace

ArticleData::ArticleData(std::filesystem::path file, std::uint64_t limit)
    : file_(std::move(file)), limit_(limit) {}

std::variant<ArticleData, ImportError> ArticleData::Open(const std::filesystem::path& file,
                                                         FileSystem& fileSystem,
                                                         std::uint64_t limit) {
    ArticleData data(file, limit);
    if (IsCompressedName(file)) {
        data.mapped_ = fileSystem.MapReadOnly(file);
        if (!data.mapped_) {
            return FileError(file, "cannot be read, or is empty", fileSystem);
        }
        auto dictzip = DictzipFile::Open(data.mapped_->Bytes(), file);
        if (auto* error = std::get_if<ImportError>(&dictzip)) {
            return *error;
        }
        if (auto* opened = std::get_if<DictzipFile>(&dictzip)) {
            data.dictzip_ = std::make_unique<const DictzipFile>(std::move(*opened));
            data.ahead_ = std::make_unique<ChunkInflater>(*data.dictzip_);
            return data;
        }
        data.mapped_.reset();
    }
    auto whole = SourceData::Load(file, fileSystem, limit);
    if (auto* error = std::get_if<ImportError>(&whole)) {
        return *error;
    }
    data.whole_.emplace(std::move(std::get<SourceData>(whole)));
    return data;
}

std::uint64_t ArticleData::Size() const {
    return dictzip_ ? dictzip_->Size() : whole_->Bytes().size();
}

void ArticleData::EndRead() {
    constexpr std::size_t kKeptRoom = std::size_t{1} << 20;
    if (joined_.capacity() > kKeptRoom) {
        std::string().swap(joined_);
    }
}

std::variant<std::string_view, ImportError> ArticleData::Read(std::uint64_t offset,
                                                              std::uint64_t length) {
    // Subtracting instead of adding keeps huge values from wrapping round. With 100 bytes held,
    // offset 90 and length 20 fail because 20 > 10.
    if (offset > Size() || length > Size() - offset) {
        return FileError(file_, "no text at " + std::to_string(offset) + " to " +
                                    std::to_string(offset + length) + ": it holds " +
                                    std::to_string(Size()) + " bytes");
    }
    if (!dictzip_) {
        return whole_->Bytes().substr(static_cast<std::size_t>(offset),
                                      static_cast<std::size_t>(length));
    }
    // The last chunk is computed from offset + length - 1, which would wrap below zero for an
    // empty read at offset 0.
    if (length == 0) {
        return std::string_view();
    }
    const std::size_t chunkLength = dictzip_->ChunkLength();
    const std::size_t first = static_cast<std::size_t>(offset / chunkLength);
    // With chunks of 1000 bytes, offset 1900 and length 300 touch chunks 1 and 2: the loop takes
    // bytes 900 to 1000 of the first and 0 to 200 of the second.
    const std::size_t last = static_cast<std::size_t>((offset + length - 1) / chunkLength);
    joined_.clear();
    for (std::size_t chunk = first; chunk <= last; ++chunk) {
        auto text = ChunkText(chunk);
        if (auto* error = std::get_if<ImportError>(&text)) {
            return *error;
        }
        const std::string& bytes = *std::get<const std::string*>(text);
        const std::uint64_t chunkStart = std::uint64_t{chunk} * chunkLength;
        const std::size_t begin =
            static_cast<std::size_t>(std::max(offset, chunkStart) - chunkStart);
        const std::size_t end = static_cast<std::size_t>(
            std::min(offset + length, chunkStart + bytes.size()) - chunkStart);
        const std::string_view part = std::string_view(bytes).substr(begin, end - begin);
        // A stretch inside one chunk is returned without copying. Longer ones are copied into
        // joined_, because fetching the next chunk may reuse the slot this part points into.
        if (first == last) {
            return part;
        }
        joined_.append(part);
    }
    return std::string_view(joined_);
}

// Returns a pointer into the cache, good only until the next call, which may move or refill the
// slot. uses_ goes up by one per call and serves as the clock for finding the slot unused the
// longest.
std::variant<const std::string*, ImportError> ArticleData::ChunkText(std::size_t index) {
    ++uses_;
    for (Chunk& chunk : cache_) {
        if (chunk.index == index) {
            chunk.lastUse = uses_;
            return &chunk.text;
        }
    }
    const std::size_t length = dictzip_->ChunkLength();
    // Chunks are charged before they inflate, at full chunk length, and again if they were evicted
    // and are needed once more. With a limit of 2500 and chunks of 1000, the third is refused, as
    // 2000 + 1000 exceeds it.
    if (inflated_ + length > limit_) {
        return ByteError(file_, static_cast<std::size_t>(dictzip_->ChunkStart(index)),
                         "reading its articles inflates more than " + LimitText(limit_) +
                             ", the most an import takes: not imported");
    }
    inflated_ += length;
    if (cache_.size() < kCachedChunks) {
        cache_.emplace_back();
    } else {
        // Swaps the least recently used chunk to the back, so that back() is the slot to fill
        // whether the cache is still growing or already full.
        std::iter_swap(
            std::min_element(cache_.begin(), cache_.end(),
                             [](const Chunk& a, const Chunk& b) { return a.lastUse < b.lastUse; }),
            cache_.end() - 1);
    }
    Chunk& slot = cache_.back();
    // Until it has inflated, the slot holds no chunk.
    slot.index = dictzip_->ChunkCount();
    if (ImportStatus error = Inflate(index, slot.text)) {
        return *error;
    }
    slot.index = index;
    slot.lastUse = uses_;
    // Runs only for chunks that were not in the cache, and leaves the cache itself unchanged, so
    // slot still refers to the chunk returned below.
    ReadAhead(index);
    return &slot.text;
}

// Takes the helper's result if there is one, and otherwise inflates on the calling thread. An
// error met by the helper surfaces here, when the chunk is really read.
ImportStatus ArticleData::Inflate(std::size_t index, std::string& out) {
    std::optional<ChunkInflater::Inflated> inflated = ahead_->Take(index);
    if (!inflated) {
        return dictzip_->Inflate(index, out);
    }
    // The slot's old text is the buffer a later chunk inflates into: no fresh memory.
    std::swap(out, inflated->text);
    spare_ = std::move(inflated->text);
    return inflated->error;
}

void ArticleData::ReadAhead(std::size_t index) {
    // Only a chunk directly after the last inflated one counts as reading in order. After a jump
    // nothing is asked for until the next chunk in sequence is inflated.
    const bool inOrder = index == lastInflated_ + 1;
    lastInflated_ = index;
    if (!inOrder || !readAhead_) {
        return;
    }
    // Inflating 5 after 4 asks for 6, 7 and 8, or fewer at the end of the file. Going on to 6 then
    // finds 7 and 8 already asked for and adds just 9.
    const std::size_t end = std::min(index + 1 + kChunksAhead, dictzip_->ChunkCount());
    for (std::size_t next = index + 1; next < end; ++next) {
        if (Holds(next)) {
            continue;
        }
        // Chunks left behind by a jump are dropped first.
        if (ahead_->Waiting() >= kChunksAhead) {
            ahead_->DropOldest();
        }
        // The spare buffer goes to the first request; exchange leaves an empty string for the
        // others in this loop.
        if (!ahead_->Ask(next, std::exchange(spare_, {}))) {
            // No thread to spare: the chunks inflate when they are read, as without.
            readAhead_ = false;
            return;
        }
    }
}

// Covers chunks in the cache and those already asked for, so that none is inflated a second time
// for nothing. A slot whose inflation failed carries the index ChunkCount(), which no chunk has,
// and so never matches.
bool ArticleData::Holds(std::size_t index) const {
    return std::any_of(cache_.begin(), cache_.end(),
                       [index](const Chunk& chunk) { return chunk.index == index; }) ||
           ahead_->Asked(index);
}

}  // namespace vokabix
