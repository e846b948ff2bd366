#include "import/headword_table.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace vokabix {
namespace {

constexpr std::size_t kFirstSlots = 64;

// At most three quarters full: runs of taken slots stay short, and a flood of tiny entries
// takes 11 to 21 bytes of slots each, where half full took up to 32.
bool Crowded(std::size_t count, std::size_t slots) {
    return count * 4 > slots * 3;
}

std::uint64_t HashOf(std::string_view headword) {
    return std::hash<std::string_view>{}(headword);
}

// The low bits pick the first slot, so the tag takes the upper half, which can still tell apart
// headwords that meet there.
std::uint32_t TagOf(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> 32);
}

}  // namespace

void HeadwordTable::Reserve(std::size_t count, const HeadwordOf& headwordOf) {
    std::size_t wanted = std::bit_ceil(std::max(kFirstSlots, count));
    if (Crowded(count, wanted)) {
        wanted *= 2;
    }
    if (wanted > slots_.size()) {
        Grow(wanted, headwordOf);
    }
}

// The slot holding the headword, or the free slot where it would go.
std::size_t HeadwordTable::SlotOf(std::string_view headword, std::uint64_t hash,
                                  const HeadwordOf& headwordOf) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = TagOf(hash);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.entry == 0 || (slot.tag == tag && headwordOf(slot.entry - 1) == headword)) {
            return at;
        }
    }
}

std::optional<std::size_t> HeadwordTable::Find(std::string_view headword,
                                               const HeadwordOf& headwordOf) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const Slot& slot = slots_[SlotOf(headword, HashOf(headword), headwordOf)];
    if (slot.entry == 0) {
        return std::nullopt;
    }
    return slot.entry - 1;
}

void HeadwordTable::Add(std::string_view headword, const HeadwordOf& headwordOf) {
    if (slots_.empty() || Crowded(count_ + 1, slots_.size())) {
        Grow(std::max(kFirstSlots, slots_.size() * 2), headwordOf);
    }
    const std::uint64_t hash = HashOf(headword);
    slots_[SlotOf(headword, hash, headwordOf)] = {TagOf(hash),
                                                  static_cast<std::uint32_t>(++count_)};
}

void HeadwordTable::Clear() {
    std::vector<Slot>().swap(slots_);
    count_ = 0;
}

// The hashes are made again rather than kept: growing is rare, an entry's 8 bytes are not.
// So the old slots go first, and the table is never held twice.
void HeadwordTable::Grow(std::size_t slots, const HeadwordOf& headwordOf) {
    std::vector<Slot>().swap(slots_);
    slots_.assign(slots, Slot{});
    const std::size_t mask = slots - 1;
    for (std::size_t entry = 0; entry < count_; ++entry) {
        const std::uint64_t hash = HashOf(headwordOf(entry));
        std::size_t at = hash & mask;
        while (slots_[at].entry != 0) {
            at = (at + 1) & mask;
        }
        slots_[at] = {TagOf(hash), static_cast<std::uint32_t>(entry + 1)};
    }
}

}  // namespace vokabix
