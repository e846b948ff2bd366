#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionaries/dict_entry.h"
#include "dictionaries/key_order.h"
#include "dictionaries/key_sort.h"
#include "dictionaries/object_pool.h"
#include "dictionaries/owned_bytes.h"
#include "dictionaries/page_vector.h"
#include "dictionaries/slot_block.h"

namespace vokabix {

// The ordered index of a dictionary. Entries live in a pool and keep their address while
// others come and go; the order is kept in blocks of {search prefix, entry} slots, a
// B+-tree of two levels. A million slots take 16 MB, which stays in cache where a tree
// of 64-byte nodes would not, and a sorted file is appended block by block. Entries and
// blocks come from pools of large pages (see PageMemory). Additions and removals
// invalidate iterators, never entries.
class DictionaryIndex {
    using Block = SlotBlock;

public:
    using Slot = KeyedEntry;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DictEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const DictEntry*;
        using reference = const DictEntry&;

        const_iterator() = default;
        reference operator*() const { return *(*(*blocks_)[block_])[slot_].entry; }
        pointer operator->() const { return (*(*blocks_)[block_])[slot_].entry; }
        const_iterator& operator++() {
            if (++slot_ == (*blocks_)[block_]->size()) {
                ++block_;
                slot_ = 0;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.block_ == b.block_ && a.slot_ == b.slot_;
        }

    private:
        friend class DictionaryIndex;
        const_iterator(const std::vector<Block*>* blocks, std::size_t block, std::size_t slot)
            : blocks_(blocks), block_(block), slot_(slot) {}

        const std::vector<Block*>* blocks_ = nullptr;
        std::size_t block_ = 0;
        std::size_t slot_ = 0;
    };

    explicit DictionaryIndex(KeyOrder order = KeyOrder());
    DictionaryIndex(DictionaryIndex&&) noexcept;
    DictionaryIndex& operator=(DictionaryIndex&&) noexcept;
    ~DictionaryIndex();

    const KeyOrder& key_comp() const { return order_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const_iterator begin() const { return {&blocks_, 0, 0}; }
    const_iterator end() const { return {&blocks_, blocks_.size(), 0}; }

    // The entry whose headword equals the bytes exactly, or none.
    const DictEntry* Find(std::string_view headword) const;
    // True when some headword begins with the bytes, ignoring case as the order does.
    bool HoldsPrefix(std::string_view prefix) const;
    // True when the entry is this index's own.
    bool Holds(const DictEntry& entry) const;
    // The new entry, or the one already holding an equal headword and false.
    std::pair<const DictEntry*, bool> Insert(std::string_view headword,
                                             std::string_view translation);
    // Room for about this many more entries before the index asks the system again.
    void Reserve(std::size_t entries);
    // While a load runs, the pools make their next large chunk ahead on another thread.
    void GrowAhead(bool ahead);
    // For entries in order: true when the headword comes after every one present, and
    // then it is added at the end; false changes nothing.
    bool TryAppend(std::string_view headword, std::string_view translation);
    // The same with the key worked out already, so the headword's text is not read again.
    bool TryAppend(const HeadwordKey& headword, std::string_view translation);

    // For a file out of order: its entries are made first, sorted, then appended in order.
    // A made entry belongs to the index but is in no slot until appended or discarded.
    Slot MakeEntry(const HeadwordKey& headword, std::string_view translation);
    // Appends a made entry when it comes after every one present; false changes nothing.
    bool TryAppend(const Slot& slot);
    // Frees a made entry that was not appended.
    void Discard(const DictEntry& entry);
    // Appends the slots in order to the array, leaving no slot in the index but every entry
    // made.
    void MoveSlotsTo(PageVector<Slot>& slots);
    // Gives the entry another translation; its headword may move to a line the index keeps.
    void SetTranslation(const DictEntry& entry, std::string_view translation);
    // False when the entry is not this index's.
    bool Erase(const DictEntry& entry);
    void Clear();

private:
    struct Pools {
        ObjectPool<DictEntry> entries;
        ObjectPool<Block> blocks;
    };

    struct Position {
        std::size_t block;
        std::size_t slot;
    };

    // Negative when the slot's headword comes before the key, zero when equal.
    int Order(const Slot& slot, const HeadwordKey& key) const;
    // The first slot not less than the key, within the one block that could hold it.
    Position LowerBound(const HeadwordKey& key) const;
    void InsertAt(Position position, Slot slot);
    void Split(std::size_t block);
    void Append(Slot slot);
    void StartBlock(Slot first);
    void FreeBlocks();
    // The entry for the two slices: on their own line when the translation follows the
    // headword's separator, as in a file, or else on a copy of both that the index keeps.
    DictEntry LineOf(std::string_view headword, std::string_view translation);
    DictEntry CopiedLine(std::string_view headword, std::string_view translation);
    void FreeLine(const DictEntry& entry);

    KeyOrder order_;
    std::unique_ptr<Pools> pools_;
    OwnedBytes lines_;
    std::vector<Block*> blocks_;
    // The first prefix and entry of every block, searched before any block is touched.
    std::vector<Slot> firsts_;
    std::size_t size_ = 0;
};

// The steps of loading a sorted file, defined here so that they compile into its loop.

inline int DictionaryIndex::Order(const Slot& slot, const HeadwordKey& key) const {
    if (slot.prefix != key.prefix) {
        return slot.prefix < key.prefix ? -1 : 1;
    }
    return order_.Compare(slot.entry->Headword(), key.bytes);
}

inline bool DictionaryIndex::TryAppend(const HeadwordKey& headword, std::string_view translation) {
    if (!blocks_.empty() && Order(blocks_.back()->back(), headword) >= 0) {
        return false;
    }
    Append(MakeEntry(headword, translation));
    return true;
}

inline DictionaryIndex::Slot DictionaryIndex::MakeEntry(const HeadwordKey& headword,
                                                        std::string_view translation) {
    return {headword.prefix, pools_->entries.Create(LineOf(headword.bytes, translation))};
}

inline DictEntry DictionaryIndex::LineOf(std::string_view headword, std::string_view translation) {
    const std::size_t separator = order_.Utf16() ? 2 : 1;
    const auto end = reinterpret_cast<std::uintptr_t>(headword.data()) + headword.size();
    if (reinterpret_cast<std::uintptr_t>(translation.data()) == end + separator) {
        return DictEntry(headword, translation);
    }
    return CopiedLine(headword, translation);
}

inline void DictionaryIndex::Append(Slot slot) {
    if (blocks_.empty() || blocks_.back()->full()) {
        StartBlock(slot);
    }
    blocks_.back()->push_back(slot);
    ++size_;
}

}  // namespace vokabix
