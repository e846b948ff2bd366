#pragma once

#include <set>

#include "dictionaries/dict_entry.h"
#include "dictionaries/key_order.h"
#include "dictionaries/node_pool.h"

namespace vokabix {

// Node-based, so that entries keep their address while others come and go.
using DictionaryIndex = std::set<DictEntry, KeyOrder, NodePoolAllocator<DictEntry>>;

}  // namespace vokabix
