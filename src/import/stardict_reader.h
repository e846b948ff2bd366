#pragma once

#include <filesystem>

#include "import/import_entry.h"
#include "import/import_error.h"
#include "files/file_system.h"

namespace vokabix {

// A StarDict dictionary: NAME.ifo, NAME.idx (or .idx.gz), NAME.dict (or .dict.dz) and an
// optional NAME.syn whose synonyms become headwords of their own with their article's
// lines. The source may name any of the files or their stem.
ImportStatus ReadStardict(const std::filesystem::path& source, FileSystem& fileSystem,
                          ImportSink& sink);

}  // namespace vokabix
