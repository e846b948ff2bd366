#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "files/page_memory.h"

namespace vokabix {

// A growing array of plain items in PageMemory, for the big temporary arrays of a load:
// a large one gets large pages, and a good first capacity spares every copy.
template <class T>
class PageVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return reinterpret_cast<T*>(memory_.data()); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    std::span<T> Items() { return {data(), size_}; }

    void reserve(std::size_t capacity) {
        if (capacity > capacity_) {
            Grow(capacity);
        }
    }
    void push_back(const T& item) {
        if (size_ == capacity_) {
            Grow(std::max(2 * capacity_, kFirstCapacity));
        }
        data()[size_++] = item;
    }
    void Append(std::span<const T> items) {
        reserve(size_ + items.size());
        std::copy(items.begin(), items.end(), data() + size_);
        size_ += items.size();
    }
    // Gives the memory back.
    void clear() {
        memory_ = PageMemory();
        size_ = capacity_ = 0;
    }

private:
    static constexpr std::size_t kFirstCapacity = 4096;

    void Grow(std::size_t capacity) {
        PageMemory bigger(capacity * sizeof(T));
        if (size_ > 0) {
            std::memcpy(bigger.data(), memory_.data(), size_ * sizeof(T));
        }
        memory_ = std::move(bigger);
        capacity_ = capacity;
    }

    PageMemory memory_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace vokabix
