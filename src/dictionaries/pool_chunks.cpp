/*
 * Grows a pool's list of chunks, using the one made ahead on another thread if it is ready and big
 * enough, else allocating on the spot.
 */
#include "dictionaries/pool_chunks.h"

#include <algorithm>
#include <utility>

namespace vokabix {

PoolChunks::~PoolChunks() = default;

const PageMemory& PoolChunks::Grow(std::size_t wanted) {
    const std::size_t grown =
        chunks_.empty() ? kFirstChunkBytes
                        : std::min(2 * chunks_.back().size(), PageMemory::kLargePageBytes);
    const std::size_t bytes = std::max(grown, wanted);
    PageMemory chunk = PageMemory::TakeIfMade(next_);
    if (chunk.size() < bytes) {
        chunk = PageMemory(bytes);
    }
    chunks_.push_back(std::move(chunk));
    // One still being made is taken next time.
    if (ahead_ && bytes >= PageMemory::kLargePageBytes && !next_.valid()) {
        next_ = PageMemory::MadeAhead(bytes);
    }
    // Good only until the next Grow or Clear, as the vector may move its elements; callers keep
    // the data pointer instead.
    return chunks_.back();
}

void PoolChunks::GrowAhead(bool ahead) {
    ahead_ = ahead;
    if (!ahead) {
        next_ = {};
    }
}

void PoolChunks::Clear() {
    next_ = {};
    chunks_.clear();
}

}  // namespace vokabix
