/*
 * Builds the messages of failed imports: the path, then the position where one is given, then what
 * went wrong.
 */
#include "import/import_error.h"

#include "diagnostics/failure_reason.h"
#include "text/utf8.h"

namespace vokabix {

std::string DisplayPath(const std::filesystem::path& file) {
    return Utf16ToUtf8(file.u16string());
}

ImportError FileError(const std::filesystem::path& file, std::string_view what) {
    return {DisplayPath(file) + ": " + std::string(what)};
}

ImportError FileError(const std::filesystem::path& file, std::string_view what,
                      FileSystem& fileSystem) {
    // The reason is read only here, so another file system failure before this call could replace
    // it.
    return FileError(file, std::string(what) + WithReason(fileSystem.LastFailureText()));
}

// The number is printed as given, so the caller decides whether lines count from 0 or 1.
ImportError LineError(const std::filesystem::path& file, std::size_t line, std::string_view what) {
    return {DisplayPath(file) + ": line " + std::to_string(line) + ": " + std::string(what)};
}

ImportError ByteError(const std::filesystem::path& file, std::size_t offset,
                      std::string_view what) {
    return {DisplayPath(file) + ": byte " + std::to_string(offset) + ": " + std::string(what)};
}

}  // namespace vokabix
