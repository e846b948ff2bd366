#include "import/article_data.h"

#include <algorithm>

#include "import/import_limits.h"

namespace vokabix {
namespace {

// Enough for the articles of an index in about the order of the text, a few chunks apart.
constexpr std::size_t kCachedChunks = 8;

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
            return FileError(file, "cannot be read, or is empty");
        }
        auto dictzip = DictzipFile::Open(data.mapped_->Bytes(), file);
        if (auto* error = std::get_if<ImportError>(&dictzip)) {
            return *error;
        }
        if (auto* opened = std::get_if<DictzipFile>(&dictzip)) {
            data.dictzip_.emplace(std::move(*opened));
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

std::variant<std::string_view, ImportError> ArticleData::Read(std::uint64_t offset,
                                                              std::uint64_t length) {
    if (offset > Size() || length > Size() - offset) {
        return FileError(file_, "no text at " + std::to_string(offset) + " to " +
                                    std::to_string(offset + length) + ": it holds " +
                                    std::to_string(Size()) + " bytes");
    }
    if (!dictzip_) {
        return whole_->Bytes().substr(static_cast<std::size_t>(offset),
                                      static_cast<std::size_t>(length));
    }
    if (length == 0) {
        return std::string_view();
    }
    const std::size_t chunkLength = dictzip_->ChunkLength();
    const std::size_t first = static_cast<std::size_t>(offset / chunkLength);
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
        if (first == last) {
            return part;
        }
        joined_.append(part);
    }
    return std::string_view(joined_);
}

std::variant<const std::string*, ImportError> ArticleData::ChunkText(std::size_t index) {
    ++uses_;
    for (Chunk& chunk : cache_) {
        if (chunk.index == index) {
            chunk.lastUse = uses_;
            return &chunk.text;
        }
    }
    const std::size_t length = dictzip_->ChunkLength();
    if (inflated_ + length > limit_) {
        return ByteError(file_, static_cast<std::size_t>(dictzip_->ChunkStart(index)),
                         "reading its articles inflates more than " + LimitText(limit_) +
                             ", the most an import takes: not imported");
    }
    inflated_ += length;
    if (cache_.size() < kCachedChunks) {
        cache_.emplace_back();
    } else {
        std::iter_swap(
            std::min_element(cache_.begin(), cache_.end(),
                             [](const Chunk& a, const Chunk& b) { return a.lastUse < b.lastUse; }),
            cache_.end() - 1);
    }
    Chunk& slot = cache_.back();
    // Until it has inflated, the slot holds no chunk.
    slot.index = dictzip_->ChunkCount();
    if (ImportStatus error = dictzip_->Inflate(index, slot.text)) {
        return *error;
    }
    slot.index = index;
    slot.lastUse = uses_;
    return &slot.text;
}

}  // namespace vokabix
