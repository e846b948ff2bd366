#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vokabix {

// Blocks of one size carved from chunks, for the nodes of one index: a million nodes
// without a heap header each, laid out in the order they were made.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    // The first request fixes the block size; other sizes go to the heap.
    void* Allocate(std::size_t size);
    void Deallocate(void* block, std::size_t size);
    // Frees every chunk; only when no block is in use any more.
    void Release();

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    void AddChunk();

    std::size_t blockSize_ = 0;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* next_ = nullptr;
    std::byte* chunkEnd_ = nullptr;
    FreeBlock* free_ = nullptr;
};

template <class T>
class NodePoolAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    // Without a pool the nodes come from the heap, for short-lived indexes.
    NodePoolAllocator() = default;
    explicit NodePoolAllocator(NodePool& pool) : pool_(&pool) {}
    template <class U>
    NodePoolAllocator(const NodePoolAllocator<U>& other) : pool_(other.pool_) {}

    T* allocate(std::size_t n) {
        return pool_ != nullptr ? static_cast<T*>(pool_->Allocate(n * sizeof(T)))
                                : std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, std::size_t n) {
        if (pool_ != nullptr) {
            pool_->Deallocate(block, n * sizeof(T));
        } else {
            std::allocator<T>().deallocate(block, n);
        }
    }

    template <class U>
    bool operator==(const NodePoolAllocator<U>& other) const {
        return pool_ == other.pool_;
    }

private:
    template <class U>
    friend class NodePoolAllocator;

    NodePool* pool_ = nullptr;
};

}  // namespace vokabix
