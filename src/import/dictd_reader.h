#pragma once

#include <filesystem>

#include "import/import_entry.h"
#include "import/import_error.h"
#include "files/file_system.h"

namespace vokabix {

// A dictd database: NAME.index (headword, TAB, base64 offset, TAB, base64 length, and an
// optional original headword) and NAME.dict or NAME.dict.dz. The source may name either
// file or the common stem. The "00-database-" entries describe the source.
ImportStatus ReadDictd(const std::filesystem::path& source, FileSystem& fileSystem,
                       ImportSink& sink);

// The stem shared by the files of a source: the path without one of the extensions.
std::filesystem::path SourceStem(const std::filesystem::path& source,
                                 std::initializer_list<std::u16string_view> extensions);

}  // namespace vokabix
