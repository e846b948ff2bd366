#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vokabix {

// Objects that never move: made in chunks, without a heap header each, in the order they
// were made; freed ones are reused.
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

    // Frees the storage of every object; the objects must be trivially destructible or
    // already destroyed.
    void Clear() {
        chunks_.clear();
        used_ = kPerChunk;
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
    static constexpr std::size_t kPerChunk = 4096;

    void* Fresh() {
        if (used_ == kPerChunk) {
            chunks_.push_back(std::make_unique_for_overwrite<Storage[]>(kPerChunk));
            used_ = 0;
        }
        return &chunks_.back()[used_++];
    }

    std::vector<std::unique_ptr<Storage[]>> chunks_;
    std::size_t used_ = kPerChunk;
    FreeSlot* free_ = nullptr;
};

}  // namespace vokabix
