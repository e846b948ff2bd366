#pragma once

#include <cstdint>
#include <span>

#include "dictionaries/dict_entry.h"
#include "dictionaries/key_order.h"
#include "files/page_memory.h"

namespace vokabix {

// An entry with its headword's search prefix: a slot of the index.
struct KeyedEntry {
    std::uint64_t prefix;
    const DictEntry* entry;
};

// Puts the entries in key order; equal headwords keep the order they came in. The same
// order as a stable sort comparing prefixes and then the headwords, reached by a radix
// sort of the prefixes, so that the headwords' text is read only where prefixes tie.
// Room, when it holds as many entries, is the memory a big sort splits into, made ahead by
// the caller; else the sort takes its own.
void SortByKey(std::span<KeyedEntry> entries, const KeyOrder& order, PageMemory room = {});

}  // namespace vokabix
