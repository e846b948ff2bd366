/*
 * Hands out equal-sized blocks for an index's nodes: a freed block first, then the next unused one
 * of the current chunk, then the first of a new chunk. Deallocate tells pool blocks from heap ones
 * by size alone, so it must be given the size that Allocate was.
 */
#include "dictionaries/node_pool.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vokabix {
namespace {

constexpr std::size_t kBlocksPerChunk = 1024;
// Blocks start on cache lines, so that a node of 64 bytes costs one miss, not two.
constexpr std::size_t kCacheLine = 64;

// At least a pointer's size, since a freed block holds the free list's link; where the alignment
// is 16, 40 bytes become 48.
std::size_t RoundToAlignment(std::size_t size) {
    constexpr std::size_t alignment = alignof(std::max_align_t);
    return (std::max(size, sizeof(void*)) + alignment - 1) / alignment * alignment;
}

std::size_t HeapUnits(std::size_t size) {
    return (size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
}

}  // namespace

void* NodePool::Allocate(std::size_t size) {
    if (blockSize_ == 0) {
        blockSize_ = RoundToAlignment(size);
    }
    if (RoundToAlignment(size) != blockSize_) {
        return std::allocator<std::max_align_t>().allocate(HeapUnits(size));
    }
    if (free_ != nullptr) {
        return std::exchange(free_, free_->next);
    }
    if (next_ == chunkEnd_) {
        AddChunk();
    }
    return std::exchange(next_, next_ + blockSize_);
}

void NodePool::Deallocate(void* block, std::size_t size) {
    if (RoundToAlignment(size) != blockSize_) {
        std::allocator<std::max_align_t>().deallocate(static_cast<std::max_align_t*>(block),
                                                      HeapUnits(size));
        return;
    }
    free_ = std::construct_at(static_cast<FreeBlock*>(block), FreeBlock{free_});
}

// The block size stays fixed afterwards, and blocks of other sizes, being on the heap, are not
// freed here.
void NodePool::Release() {
    chunks_.clear();
    next_ = chunkEnd_ = nullptr;
    free_ = nullptr;
}

void NodePool::AddChunk() {
    const std::size_t bytes = blockSize_ * kBlocksPerChunk;
    // The extra cache line lets the start move up to 63 bytes and still leaves all 1024 blocks
    // room.
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes + kCacheLine));
    void* start = chunks_.back().get();
    std::size_t space = bytes + kCacheLine;
    next_ = static_cast<std::byte*>(std::align(kCacheLine, bytes, start, space));
    chunkEnd_ = next_ + bytes;
}

}  // namespace vokabix
