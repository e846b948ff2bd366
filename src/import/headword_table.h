#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vokabix {

// Entry numbers by headword bytes, in one flat array of small slots probed in line: a
// lookup mostly touches one slot, and the bytes only when part of the hash matches. The
// bytes must outlive the table.
class HeadwordTable {
public:
    void Reserve(std::size_t count);
    std::optional<std::size_t> Find(std::string_view headword) const;
    // Entries are numbered in the order they are added, from 0; the headword must not be in
    // the table yet.
    void Add(std::string_view headword);

private:
    struct Slot {
        // The hash's upper half.
        std::uint32_t tag = 0;
        // Entry number + 1; 0 marks a free slot.
        std::uint32_t entry = 0;
    };

    std::size_t SlotOf(std::string_view headword, std::uint64_t hash) const;
    void Grow(std::size_t slots);

    std::vector<Slot> slots_;
    // By entry number.
    std::vector<std::string_view> headwords_;
    std::vector<std::uint64_t> hashes_;
};

}  // namespace vokabix
