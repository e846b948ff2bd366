#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dictionaries/dictionary_index.h"
#include "files/file_system.h"

namespace vokabix {

// Put before an 8-bit file whose first headword begins with the bytes of the mark.
inline constexpr std::string_view kMarkGuard = "=\r\n";

// The saved layout: entries in index order, each ended by CR LF; UTF-16 files begin with
// FF FE, and 8-bit ones never do. Text goes out exactly as held. Runs of entries that already lie
// in the mapped file in exactly this layout are copied in one piece.
std::string DicFileContents(const DictionaryIndex& index, std::size_t oldFileSize,
                            std::string_view mappedFile = {});
// The same layout written to the file in pieces of about a megabyte, so that a large new
// dictionary never lies in memory twice. False when a write fails.
bool WriteDicFile(const DictionaryIndex& index, NewFile& file);

}  // namespace vokabix
