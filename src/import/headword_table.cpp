#include "import/headword_table.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace vokabix {
namespace {

constexpr std::size_t kFirstSlots = 64;

std::uint64_t HashOf(std::string_view headword) {
    return std::hash<std::string_view>{}(headword);
}

}  // namespace

void HeadwordTable::Reserve(std::size_t count) {
    // At most half full, so that runs of taken slots stay short.
    const std::size_t wanted = std::bit_ceil(std::max(kFirstSlots, count * 2));
    if (wanted > slots_.size()) {
        Grow(wanted);
    }
}

// The slot holding the headword, or the free slot where it would go.
std::size_t HeadwordTable::SlotOf(std::string_view headword, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.entry == 0 || (slot.hash == hash && slot.size == headword.size() &&
                                std::string_view(slot.bytes, slot.size) == headword)) {
            return at;
        }
    }
}

std::optional<std::size_t> HeadwordTable::Find(std::string_view headword) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const Slot& slot = slots_[SlotOf(headword, HashOf(headword))];
    if (slot.entry == 0) {
        return std::nullopt;
    }
    return slot.entry - 1;
}

void HeadwordTable::Add(std::string_view headword, std::size_t entry) {
    if ((used_ + 1) * 2 > slots_.size()) {
        Grow(std::max(kFirstSlots, slots_.size() * 2));
    }
    const std::uint64_t hash = HashOf(headword);
    slots_[SlotOf(headword, hash)] = {hash, headword.data(),
                                      static_cast<std::uint32_t>(headword.size()),
                                      static_cast<std::uint32_t>(entry + 1)};
    ++used_;
}

void HeadwordTable::Grow(std::size_t slots) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots));
    const std::size_t mask = slots - 1;
    for (const Slot& slot : old) {
        if (slot.entry != 0) {
            std::size_t at = slot.hash & mask;
            while (slots_[at].entry != 0) {
                at = (at + 1) & mask;
            }
            slots_[at] = slot;
        }
    }
}

}  // namespace vokabix
