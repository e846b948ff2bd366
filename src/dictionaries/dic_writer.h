#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionaries/dictionary_index.h"

namespace vokabix {

// The saved layout: entries in index order, each ended by CR LF; UTF-16 files begin with
// FF FE. Text goes out exactly as held. Runs of entries that already lie in the mapped
// file in exactly this layout are copied in one piece.
std::string DicFileContents(const DictionaryIndex& index, std::size_t oldFileSize,
                            std::string_view mappedFile = {});

}  // namespace vokabix
