#pragma once

#include <filesystem>

#include "import/import_entry.h"
#include "import/import_error.h"
#include "files/file_system.h"

namespace vokabix {

// An XDXF file (".xdxf", or compressed ".xdxf.dz"), visual or logical format: <ar>
// articles whose <k> keys become headwords (an <opt> part gives a variant with and one
// without it), and whose markup becomes lines. The header's <full_name> or <full_title>,
// <description> and source language fill the description. The XML must be well formed.
ImportStatus ReadXdxf(const std::filesystem::path& source, FileSystem& fileSystem,
                      ImportSink& sink);

}  // namespace vokabix
