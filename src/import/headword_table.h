#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vokabix {

// Entry numbers by headword bytes, in one flat array probed in line: a lookup mostly
// touches one slot and, when the hash matches, the bytes. The bytes must outlive the table.
class HeadwordTable {
public:
    void Reserve(std::size_t count);
    std::optional<std::size_t> Find(std::string_view headword) const;
    // The headword must not be in the table yet.
    void Add(std::string_view headword, std::size_t entry);

private:
    struct Slot {
        std::uint64_t hash = 0;
        const char* bytes = nullptr;
        std::uint32_t size = 0;
        // Entry number + 1; 0 marks a free slot.
        std::uint32_t entry = 0;
    };

    std::size_t SlotOf(std::string_view headword, std::uint64_t hash) const;
    void Grow(std::size_t slots);

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace vokabix
