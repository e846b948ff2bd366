#include "dictionaries/pool_chunks.h"

#include <algorithm>
#include <system_error>

namespace vokabix {

PoolChunks::~PoolChunks() = default;

const PageMemory& PoolChunks::Grow(std::size_t wanted) {
    const std::size_t grown =
        chunks_.empty() ? kFirstChunkBytes
                        : std::min(2 * chunks_.back().size(), PageMemory::kLargePageBytes);
    const std::size_t bytes = std::max(grown, wanted);
    PageMemory chunk = next_.valid() ? next_.get() : PageMemory();
    if (chunk.size() < bytes) {
        chunk = PageMemory(bytes);
    }
    chunks_.push_back(std::move(chunk));
    if (ahead_ && bytes >= PageMemory::kLargePageBytes) {
        try {
            next_ = std::async(std::launch::async, [bytes] {
                PageMemory next(bytes);
                next.Touch();
                return next;
            });
        } catch (const std::system_error&) {
            // No thread to spare: the next chunk is made when it is needed.
        }
    }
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
