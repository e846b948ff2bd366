#pragma once

#include <filesystem>
#include <variant>

#include "files/file_system.h"
#include "import/dictionary_builder.h"
#include "import/dictionary_writer.h"
#include "import/import_error.h"
#include "import/source_format.h"

namespace vokabix {

struct ImportSummary {
    std::size_t entries = 0;
    BuildReport report;
    std::filesystem::path dicFile;
};

// Reads the whole source, then writes the dictionary; a source that fails to read, comes
// to more than textLimit bytes or makes entries that take more than memoryLimit bytes,
// leaves the folder untouched.
std::variant<ImportSummary, ImportError> ImportDictionary(
    SourceFormat format, const std::filesystem::path& source, const ImportTarget& target,
    int codePage, FileSystem& fileSystem, std::uint64_t textLimit = kDefaultTextLimit,
    std::uint64_t memoryLimit = kDefaultMemoryLimit);

}  // namespace vokabix
