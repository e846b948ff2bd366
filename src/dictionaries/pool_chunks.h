#pragma once

#include <cstddef>
#include <future>
#include <vector>

#include "files/page_memory.h"

namespace vokabix {

// The chunks of an ObjectPool, apart from its type so that growing stays out of the
// inline path of making an object. Chunks double up to a large page; while growing ahead,
// a list whose chunks have reached a large page has the next one made and touched on
// another thread as soon as it takes one, so that a big load finds its pages mapped
// instead of waiting for the system to zero each.
class PoolChunks {
public:
    PoolChunks() = default;
    PoolChunks(const PoolChunks&) = delete;
    PoolChunks& operator=(const PoolChunks&) = delete;
    ~PoolChunks();

    // A new chunk, twice the last one up to a large page and at least the bytes wanted.
    const PageMemory& Grow(std::size_t wanted);
    // Stopping drops the chunk made ahead, so that a finished load keeps no spare.
    void GrowAhead(bool ahead);
    void Clear();

private:
    static constexpr std::size_t kFirstChunkBytes = std::size_t{64} << 10;

    std::vector<PageMemory> chunks_;
    // The chunk being made ahead, owned by its thread until taken.
    std::future<PageMemory> next_;
    bool ahead_ = false;
};

}  // namespace vokabix
