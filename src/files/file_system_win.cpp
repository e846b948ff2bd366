#include <algorithm>

#include "files/file_system.h"
#include "files/file_system_common.h"
#include "platform/kernel_handles_win.h"

namespace vokabix {
namespace {

class WinMappedFile final : public MappedFile {
public:
    WinMappedFile(UniqueMapView view, std::size_t size) : view_(std::move(view)), size_(size) {}
    std::string_view Bytes() const override {
        return {static_cast<const char*>(view_.get()), size_};
    }

private:
    UniqueMapView view_;
    std::size_t size_;
};

UniqueFile OpenForReading(const std::filesystem::path& path) {
    return UniqueFile(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool WriteAll(HANDLE file, std::string_view contents) {
    while (!contents.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, contents.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        contents.remove_prefix(written);
    }
    return true;
}

class WinFileSystem final : public FileSystem {
public:
    std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path& path) override {
        const UniqueFile file = OpenForReading(path);
        LARGE_INTEGER size{};
        if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 ||
            static_cast<std::uint64_t>(size.QuadPart) > kMaxMappableSize) {
            return nullptr;
        }
        const UniqueFileMapping mapping(
            ::CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
        if (!mapping) {
            return nullptr;
        }
        UniqueMapView view(::MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0));
        if (!view) {
            return nullptr;
        }
        return std::make_unique<WinMappedFile>(std::move(view),
                                               static_cast<std::size_t>(size.QuadPart));
    }

    std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                             std::size_t maxBytes) override {
        const UniqueFile file = OpenForReading(path);
        LARGE_INTEGER size{};
        if (!file || !::GetFileSizeEx(file.get(), &size) ||
            static_cast<std::uint64_t>(size.QuadPart) >= maxBytes) {
            return std::nullopt;
        }
        std::string contents(static_cast<std::size_t>(size.QuadPart), '\0');
        DWORD got = 0;
        if (!contents.empty() &&
            (!::ReadFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &got,
                         nullptr) ||
             got != contents.size())) {
            return std::nullopt;
        }
        return contents;
    }

    std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                 std::u16string_view suffix) override {
        std::vector<std::filesystem::path> names;
        WIN32_FIND_DATAW found{};
        const UniqueFind find(::FindFirstFileW((folder / L"*").c_str(), &found));
        if (!find) {
            return names;
        }
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                continue;
            }
            const std::filesystem::path name(found.cFileName);
            if (EndsWithIgnoringAsciiCase(name.u16string(), suffix)) {
                names.push_back(name);
            }
        } while (::FindNextFileW(find.get(), &found));
        return names;
    }

    bool ReplaceFileContents(const std::filesystem::path& path, std::string_view contents) override {
        const std::filesystem::path temporary = TemporarySibling(path);
        bool written = false;
        {
            const UniqueFile file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
            written = file && WriteAll(file.get(), contents) && ::FlushFileBuffers(file.get());
        }
        if (!written || !::MoveFileExW(temporary.c_str(), path.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            ::DeleteFileW(temporary.c_str());
            return false;
        }
        return true;
    }

    bool AppendToFile(const std::filesystem::path& path, std::string_view contents) override {
        const UniqueFile file(::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file && WriteAll(file.get(), contents);
    }
};

}  // namespace

FileSystem& RealFileSystem() {
    static WinFileSystem fileSystem;
    return fileSystem;
}

std::filesystem::path ProgramFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    std::filesystem::path executable(std::wstring(buffer, length));
    return executable.parent_path() / L"";
}

}  // namespace vokabix
