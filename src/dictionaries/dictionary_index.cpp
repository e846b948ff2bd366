/*
 * Finds and changes entries through two binary searches: one over the blocks' first slots, one
 * inside the single block chosen. Lookup, insertion and removal share LowerBound, while entries
 * already in order skip it and go to the last block. Between calls no block is empty, firsts_
 * repeats the first slot of each block at the same position, and size_ counts slots, not made
 * entries. A bulk load of unsorted entries makes them, sorts their slots, then appends or discards
 * each one.
 */
#include "dictionaries/dictionary_index.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace vokabix {

// clear() drops the pools' storage without running destructors.
static_assert(std::is_trivially_destructible_v<DictEntry>);
static_assert(std::is_trivially_destructible_v<SlotBlock>);

DictionaryIndex::DictionaryIndex(KeyOrder order)
    : order_(order), pools_(std::make_unique<Pools>()) {}

// The pools are held by pointer, so entries and blocks keep their address in a move and the slots
// stay valid.
DictionaryIndex::DictionaryIndex(DictionaryIndex&&) noexcept = default;

DictionaryIndex& DictionaryIndex::operator=(DictionaryIndex&&) noexcept = default;

DictionaryIndex::~DictionaryIndex() = default;

// With no blocks the result is {0, 0}, whose block equals blocks_.size(), so callers must compare
// the block before reading it. The slot may equal its block's size, when the key sorts after that
// block and before the next.
DictionaryIndex::Position DictionaryIndex::LowerBound(const HeadwordKey& key) const {
    if (blocks_.empty()) {
        return {0, 0};
    }
    // The last block whose first slot is not greater than the key; the first block when
    // the key comes before everything.
    const auto after =
        std::partition_point(firsts_.begin() + 1, firsts_.end(),
                             [&](const Slot& first) { return Order(first, key) <= 0; });
    // The search began at the second element, so this cannot go below zero. With first headwords
    // a, g and p, the key h stops at p (2) and gives block 1; the key f stops at g (1) and gives
    // block 0.
    const std::size_t block = static_cast<std::size_t>(after - firsts_.begin()) - 1;
    const Block& slots = *blocks_[block];
    const auto found = std::partition_point(slots.begin(), slots.end(),
                                            [&](const Slot& slot) { return Order(slot, key) < 0; });
    return {block, static_cast<std::size_t>(found - slots.begin())};
}

const DictEntry* DictionaryIndex::Find(std::string_view headword) const {
    const HeadwordKey key = order_.KeyOf(headword);
    const Position position = LowerBound(key);
    if (position.block == blocks_.size()) {
        return nullptr;
    }
    const Block& slots = *blocks_[position.block];
    if (position.slot < slots.size() && Order(slots[position.slot], key) == 0) {
        return slots[position.slot].entry;
    }
    return nullptr;
}

// Headwords that begin with the prefix, ignoring case, follow it at once in the order.
bool DictionaryIndex::HoldsPrefix(std::string_view prefix) const {
    Position position = LowerBound(order_.KeyOf(prefix));
    // A lower bound past the end of a block means the next headword in order opens the following
    // block.
    if (position.block < blocks_.size() && position.slot == blocks_[position.block]->size()) {
        ++position.block;
        position.slot = 0;
    }
    return position.block < blocks_.size() &&
           order_.StartsWith((*blocks_[position.block])[position.slot].entry->Headword(), prefix);
}

// Compares addresses, so an equal headword in another index does not count.
bool DictionaryIndex::Holds(const DictEntry& entry) const {
    return Find(entry.Headword()) == &entry;
}

std::pair<const DictEntry*, bool> DictionaryIndex::Insert(std::string_view headword,
                                                          std::string_view translation) {
    const HeadwordKey key = order_.KeyOf(headword);
    const Position position = LowerBound(key);
    if (position.block < blocks_.size()) {
        const Block& slots = *blocks_[position.block];
        if (position.slot < slots.size() && Order(slots[position.slot], key) == 0) {
            return {slots[position.slot].entry, false};
        }
    }
    // Made only after the duplicate check, so a refused headword takes neither an entry nor a
    // line.
    const DictEntry* entry = pools_->entries.Create(LineOf(headword, translation));
    if (blocks_.empty()) {
        Append({key.prefix, entry});
    } else {
        InsertAt(position, {key.prefix, entry});
    }
    return {entry, true};
}

void DictionaryIndex::Reserve(std::size_t entries) {
    pools_->entries.Reserve(entries);
    // The extra one covers a last block that is only partly filled.
    pools_->blocks.Reserve(entries / Block::kSlots + 1);
}

void DictionaryIndex::GrowAhead(bool ahead) {
    pools_->entries.GrowAhead(ahead);
    pools_->blocks.GrowAhead(ahead);
}

bool DictionaryIndex::TryAppend(std::string_view headword, std::string_view translation) {
    return TryAppend(order_.KeyOf(headword), translation);
}

// An equal headword is refused too. On false the entry stays made, and the caller still has to
// discard it.
bool DictionaryIndex::TryAppend(const Slot& slot) {
    // The prefixes decide most of the time, without touching the entry.
    if (!blocks_.empty() && blocks_.back()->back().prefix >= slot.prefix &&
        Order(blocks_.back()->back(), {slot.prefix, slot.entry->Headword()}) >= 0) {
        return false;
    }
    Append(slot);
    return true;
}

void DictionaryIndex::Discard(const DictEntry& entry) {
    FreeLine(entry);
    pools_->entries.Destroy(const_cast<DictEntry*>(&entry));
}

void DictionaryIndex::SetTranslation(const DictEntry& entry, std::string_view translation) {
    // The new line may be copied from the old one's headword, so the old slices are remembered and
    // released last. The headword's bytes do not change, so slot and search prefix stay right.
    const DictEntry old = entry;
    entry.MoveTo(LineOf(entry.Headword(), translation));
    FreeLine(old);
}

DictEntry DictionaryIndex::CopiedLine(std::string_view headword, std::string_view translation) {
    const std::string_view separator = LineSeparator(order_.Utf16());
    std::string line;
    line.reserve(headword.size() + separator.size() + translation.size());
    line.append(headword).append(separator).append(translation);
    const std::string_view kept = lines_.Keep(std::move(line));
    // For "cat" and "Katze" with a one-byte separator the line has 9 bytes: the headword takes 0
    // to 2, the translation starts at 4. The headword starts the line, which lets FreeLine release
    // it by that address.
    return DictEntry(kept.substr(0, headword.size()),
                     kept.substr(headword.size() + separator.size()));
}

// Lines in the mapped file are no block of lines_, and releasing them does nothing.
void DictionaryIndex::FreeLine(const DictEntry& entry) {
    lines_.Release(entry.Headword().data());
}

void DictionaryIndex::MoveSlotsTo(PageVector<Slot>& slots) {
    slots.reserve(slots.size() + size_);
    for (const Block* block : blocks_) {
        slots.Append(std::span(block->begin(), block->end()));
    }
    FreeBlocks();
}

bool DictionaryIndex::Erase(const DictEntry& entry) {
    const HeadwordKey key = order_.KeyOf(entry.Headword());
    const Position position = LowerBound(key);
    if (position.block == blocks_.size()) {
        return false;
    }
    Block& slots = *blocks_[position.block];
    // An equal headword held by a different entry is refused here.
    if (position.slot == slots.size() || slots[position.slot].entry != &entry) {
        return false;
    }
    slots.Erase(position.slot);
    if (slots.empty()) {
        // An empty block has no first slot for firsts_ to repeat, so it goes at once; slots must
        // not be used after this.
        pools_->blocks.Destroy(&slots);
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(position.block));
        firsts_.erase(firsts_.begin() + static_cast<std::ptrdiff_t>(position.block));
    } else if (position.slot == 0) {
        firsts_[position.block] = slots.front();
    }
    // Reads the entry's headword, so it comes before the entry is destroyed.
    FreeLine(entry);
    pools_->entries.Destroy(const_cast<DictEntry*>(&entry));
    --size_;
    return true;
}

void DictionaryIndex::Clear() {
    blocks_.clear();
    firsts_.clear();
    // A moved-from index has no pools.
    if (pools_) {
        pools_->entries.Clear();
        pools_->blocks.Clear();
    }
    lines_.Clear();
    size_ = 0;
}

void DictionaryIndex::FreeBlocks() {
    for (Block* block : blocks_) {
        pools_->blocks.Destroy(block);
    }
    blocks_.clear();
    firsts_.clear();
    size_ = 0;
}

void DictionaryIndex::InsertAt(Position position, Slot slot) {
    Block& slots = *blocks_[position.block];
    slots.Insert(position.slot, slot);
    if (position.slot == 0) {
        firsts_[position.block] = slot;
    }
    ++size_;
    // A block briefly holds one slot more than kSlots before it is split.
    if (slots.size() > Block::kSlots) {
        Split(position.block);
    }
}

void DictionaryIndex::Split(std::size_t block) {
    Block* upper = pools_->blocks.Create();
    blocks_[block]->SplitInto(*upper);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, upper);
    // The lower half keeps its first slot, so only the upper half needs a new element here.
    firsts_.insert(firsts_.begin() + static_cast<std::ptrdiff_t>(block) + 1, upper->front());
}

// Leaves the new block empty; Append puts the same slot into it right after.
void DictionaryIndex::StartBlock(Slot first) {
    blocks_.push_back(pools_->blocks.Create());
    firsts_.push_back(first);
}

}  // namespace vokabix
