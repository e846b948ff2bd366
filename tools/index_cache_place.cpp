/*
 * Finds the folder for index cache files from the environment, and reads the size and time by
 * which a file's state is recognised. The two functions do not depend on each other, and both
 * answer with none when the system has nothing to give.
 */
#include "index_cache_place.h"

#include <chrono>
#include <cstdlib>
#include <system_error>

namespace vokabix {
namespace {

// FAT keeps modification times to two seconds.
constexpr auto kSettledAfter = std::chrono::seconds(3);

// An empty variable counts as unset: an empty XDG_CACHE_HOME would otherwise give the relative
// path "vokabix" in the current folder.
std::optional<std::filesystem::path> Environment(const char* name) {
#ifdef _WIN32
    // Widens byte by byte, which is right only for ASCII names.
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = ::_wgetenv(wide.c_str());
#else
    const char* value = std::getenv(name);
#endif
    if (value == nullptr || *value == 0) {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> DefaultIndexCacheFolder() {
#ifdef _WIN32
    if (const auto local = Environment("LOCALAPPDATA")) {
        return *local / "Vokabix" / "IndexCache";
    }
#else
    if (const auto cache = Environment("XDG_CACHE_HOME")) {
        return *cache / "vokabix";
    }
    if (const auto home = Environment("HOME")) {
        return *home / ".cache" / "vokabix";
    }
#endif
    return std::nullopt;
}

std::optional<FileStamp> ReadFileStamp(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    // A time in the future gives a negative age, which also passes the test below. An age of 2 s
    // is recent, one of exactly 3 s is not.
    const auto age = std::filesystem::file_time_type::clock::now() - modified;
    return FileStamp{static_cast<std::uint64_t>(size),
                     static_cast<std::int64_t>(modified.time_since_epoch().count()),
                     age < kSettledAfter};
}

}  // namespace vokabix
