#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "import/import_error.h"
#include "files/file_system.h"

namespace vokabix {

// The bytes of a source file: mapped as they lie, or inflated when the file is gzip or
// dictzip compressed (".gz", ".dz").
class SourceData {
public:
    std::string_view Bytes() const;
    // The first bytes are read and will not be needed again: a mapped file's pages may go.
    void Forget(std::size_t bytes) const;

    // Fails, naming the file, when it is missing, empty, its compressed data is broken or
    // inflates to more than limit bytes.
    static std::variant<SourceData, ImportError> Load(const std::filesystem::path& file,
                                                      FileSystem& fileSystem, std::uint64_t limit);

private:
    std::unique_ptr<MappedFile> mapped_;
    std::vector<char> inflated_;
};

// True for the names SourceData inflates: ".gz" and ".dz".
bool IsCompressedName(const std::filesystem::path& file);

}  // namespace vokabix
