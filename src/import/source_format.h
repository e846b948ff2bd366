#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "import/import_entry.h"
#include "import/import_error.h"
#include "files/file_system.h"

namespace vokabix {

enum class SourceFormat { Dictd, Stardict, Dsl, Xdxf, Tsv };

// "dictd", "stardict", "dsl", "xdxf", "tsv".
std::optional<SourceFormat> ParseSourceFormat(std::string_view name);

ImportStatus ReadSource(SourceFormat format, const std::filesystem::path& source,
                        FileSystem& fileSystem, ImportSink& sink);

// The dictionary name an import takes by default: the source file's name without the
// extensions of its format ("mueller7" for mueller7.dict.dz).
std::u16string DefaultDictionaryName(SourceFormat format, const std::filesystem::path& source);

}  // namespace vokabix
