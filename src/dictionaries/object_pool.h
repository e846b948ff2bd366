#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "files/page_memory.h"

namespace vokabix {

// Objects that never move: made in chunks, without a heap header each, in the order they
// were made; freed ones are reused. Chunks come from the system and double up to a large
// page, so that a small pool stays small and a big one takes few page faults.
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

    // Frees the storage of every object; the objects must be trivially destructible or
    // already destroyed.
    void Clear() {
        chunks_.clear();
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
    static constexpr std::size_t kFirstChunkBytes = std::size_t{64} << 10;

    void* Fresh() {
        if (used_ == capacity_) {
            const std::size_t grown =
                chunks_.empty() ? kFirstChunkBytes
                                : std::min(2 * chunks_.back().size(), PageMemory::kLargePageBytes);
            const std::size_t bytes = std::max(grown, std::exchange(wanted_, 0));
            chunks_.emplace_back(bytes);
            capacity_ = bytes / sizeof(Storage);
            used_ = 0;
        }
        return reinterpret_cast<Storage*>(chunks_.back().data()) + used_++;
    }

    std::vector<PageMemory> chunks_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
    std::size_t wanted_ = 0;
    FreeSlot* free_ = nullptr;
};

}  // namespace vokabix
