#pragma once

#include <filesystem>

#include "import/import_entry.h"
#include "import/import_error.h"
#include "files/file_system.h"

namespace vokabix {

// A Lingvo DSL source (".dsl", or ".dsl.dz"), in UTF-16LE, UTF-8 or Windows-1251: "#NAME"
// and "#INDEX_LANGUAGE" header lines, then articles of one or more heading lines followed by
// indented body lines. "{{...}}" comments are removed, also across lines; a body line
// "@ phrase" opens a subentry that becomes its own headword, up to a line "@" or the
// article's end. The body is read line by line from the mapped file, never decoded whole.
ImportStatus ReadDsl(const std::filesystem::path& source, FileSystem& fileSystem, ImportSink& sink);

}  // namespace vokabix
