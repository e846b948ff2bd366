#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vokabix {

// Entry numbers by headword bytes, in one flat array of small slots probed in line: a
// lookup mostly touches one slot, and the bytes only when part of the hash matches. The
// headwords are the caller's, given by entry number to each call, so that the table takes
// only its slots: for a flood of tiny entries a copy of each headword's place would take
// more than its text.
class HeadwordTable {
public:
    using HeadwordOf = std::function<std::string_view(std::size_t entry)>;

    void Reserve(std::size_t count, const HeadwordOf& headwordOf);
    std::optional<std::size_t> Find(std::string_view headword, const HeadwordOf& headwordOf) const;
    // Entries are numbered in the order they are added, from 0; the headword must not be in
    // the table yet, and is the one headwordOf gives for the new number from now on.
    void Add(std::string_view headword, const HeadwordOf& headwordOf);
    // The bytes its slots take.
    std::size_t MemoryCost() const { return slots_.capacity() * sizeof(Slot); }
    // Empties the table and gives its memory back.
    void Clear();

private:
    struct Slot {
        // The hash's upper half.
        std::uint32_t tag = 0;
        // Entry number + 1; 0 marks a free slot.
        std::uint32_t entry = 0;
    };

    std::size_t SlotOf(std::string_view headword, std::uint64_t hash,
                       const HeadwordOf& headwordOf) const;
    void Grow(std::size_t slots, const HeadwordOf& headwordOf);

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace vokabix
