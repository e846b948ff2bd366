#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "dictionaries/key_sort.h"

namespace vokabix {

// One block of the index's slots, in order, in storage of its own size: no heap header
// and no second allocation, so that blocks can come from a pool. It has room for one slot
// more than the index keeps in a block, which an insertion may add just before the split.
class SlotBlock {
public:
    static constexpr std::size_t kSlots = 128;

    // Provided, so that a pool's value-initialising construction does not zero 2 KB first.
    SlotBlock() {}  // NOLINT(modernize-use-equals-default)

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == kSlots; }
    const KeyedEntry* begin() const { return slots_; }
    const KeyedEntry* end() const { return slots_ + size_; }
    const KeyedEntry& operator[](std::size_t i) const { return slots_[i]; }
    const KeyedEntry& front() const { return slots_[0]; }
    const KeyedEntry& back() const { return slots_[size_ - 1]; }

    void push_back(const KeyedEntry& slot) { slots_[size_++] = slot; }
    void Insert(std::size_t at, const KeyedEntry& slot) {
        std::copy_backward(slots_ + at, slots_ + size_, slots_ + size_ + 1);
        slots_[at] = slot;
        ++size_;
    }
    void Erase(std::size_t at) {
        std::copy(slots_ + at + 1, slots_ + size_, slots_ + at);
        --size_;
    }
    // Moves the upper half to the empty block.
    void SplitInto(SlotBlock& upper) {
        const std::size_t kept = size_ / 2;
        std::copy(slots_ + kept, slots_ + size_, upper.slots_);
        upper.size_ = size_ - kept;
        size_ = static_cast<std::uint32_t>(kept);
    }

private:
    std::uint32_t size_ = 0;
    KeyedEntry slots_[kSlots + 1];
};

}  // namespace vokabix
