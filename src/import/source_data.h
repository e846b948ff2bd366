#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "import/import_error.h"
#include "files/file_system.h"

namespace vokabix {

// The bytes of a source file: mapped as they lie, or inflated when the file is gzip or
// dictzip compressed (".gz", ".dz").
class SourceData {
public:
    std::string_view Bytes() const;

    // Fails, naming the file, when it is missing, empty or its compressed data is broken.
    static std::variant<SourceData, ImportError> Load(const std::filesystem::path& file,
                                                      FileSystem& fileSystem);

private:
    std::unique_ptr<MappedFile> mapped_;
    std::string inflated_;
};

}  // namespace vokabix
