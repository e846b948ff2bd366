#pragma once

#include <filesystem>

#include "import/import_entry.h"
#include "import/import_error.h"
#include "files/file_system.h"

namespace vokabix {

// Lines of headword, TAB, translation; further TABs separate translation lines.
// UTF-8, UTF-16LE or Windows-1251; empty lines are skipped.
ImportStatus ReadTsv(const std::filesystem::path& file, FileSystem& fileSystem, ImportSink& sink);

}  // namespace vokabix
