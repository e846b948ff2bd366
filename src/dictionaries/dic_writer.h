#pragma once

#include <cstddef>
#include <string>

#include "dictionaries/dictionary_index.h"

namespace vokabix {

// The saved layout: entries in index order, each ended by CR LF; UTF-16 files begin with
// FF FE. Text goes out exactly as held.
std::string DicFileContents(const DictionaryIndex& index, std::size_t oldFileSize);

}  // namespace vokabix
