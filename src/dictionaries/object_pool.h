#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "dictionaries/pool_chunks.h"
#include "files/page_memory.h"

namespace vokabix {

// Objects that never move: made in chunks, without a heap header each, in the order they
// were made; freed ones are reused. Chunks come from the system and double up to a large
// page (see PoolChunks), so that a small pool stays small and a big one takes few page
// faults.
template <class T>
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() = default;

    template <class... Args>
    T* Create(Args&&... args) {
        void* place = free_ != nullptr ? std::exchange(free_, free_->next) : Fresh();
        return std::construct_at(static_cast<T*>(place), std::forward<Args>(args)...);
    }

    void Destroy(T* object) {
        std::destroy_at(object);
        free_ = std::construct_at(reinterpret_cast<FreeSlot*>(object), FreeSlot{free_});
    }

    // Room for about this many objects before the pool grows again: a big load's first
    // chunk is then a large page at once.
    void Reserve(std::size_t objects) {
        if (capacity_ - used_ < objects) {
            wanted_ =
                std::min(objects, PageMemory::kLargePageBytes / sizeof(Storage)) * sizeof(Storage);
        }
    }

    // While a load runs, the next large chunk is made ahead on another thread.
    void GrowAhead(bool ahead) { chunks_.GrowAhead(ahead); }

    // Frees the storage of every object; the objects must be trivially destructible or
    // already destroyed.
    void Clear() {
        chunks_.Clear();
        chunk_ = nullptr;
        used_ = capacity_ = wanted_ = 0;
        free_ = nullptr;
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    union Storage {
        Storage() {}
        ~Storage() {}
        T object;
        FreeSlot free;
    };

    void* Fresh() {
        if (used_ == capacity_) {
            NewChunk();
        }
        return reinterpret_cast<Storage*>(chunk_) + used_++;
    }

    void NewChunk() {
        const PageMemory& chunk = chunks_.Grow(std::exchange(wanted_, 0));
        chunk_ = chunk.data();
        capacity_ = chunk.size() / sizeof(Storage);
        used_ = 0;
    }

    PoolChunks chunks_;
    // The chunk objects are made in now.
    std::byte* chunk_ = nullptr;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
    std::size_t wanted_ = 0;
    FreeSlot* free_ = nullptr;
};

}  // namespace vokabix
