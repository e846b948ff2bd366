/*
 * Implements FileSystem with Win32 calls, keeping handles and mapped views in owning wrappers.
 * Both reading calls open through OpenForReading, and a file from CreateNew is written through
 * WinNewFile, which must be closed before Rename can move it. Failing notes the error code per
 * thread; the reading, appending, creating and renaming calls reset it on entry, and
 * LastFailureText turns it into words only when asked. LastFailure looks at the thread's current
 * GetLastError instead, so it must be asked before another system call.
 */
#include <algorithm>
#include <string>

#include "files/file_system.h"
#include "files/file_system_common.h"
#include "platform/kernel_handles_win.h"

namespace vokabix {
namespace {

thread_local DWORD tLastFailure = ERROR_SUCCESS;
// An application's own code (bit 29): a file over the mapping limit. ERROR_FILE_TOO_LARGE
// would do, but Wine has no words for it, and a write can fail with it too.
constexpr DWORD kOverMappingLimit = 0x20000000u | 1u;

// Notes why the call just made failed and gives the failed result back.
template <class Result>
Result Failing(Result result, DWORD error = ::GetLastError()) {
    // The default argument is evaluated at the call, so the code is caught before the caller's
    // handles close and can change the last error.
    tLastFailure = error;
    return result;
}

// The system's own words for the error, in UTF-8, without the line end it ends in.
std::string ErrorText(DWORD error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in text, hence the
    // cast and the LocalFree below. IGNORE_INSERTS leaves marks such as %1 alone, as there are no
    // arguments to fill them. On failure text stays null, which LocalFree accepts.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8;
    if (length > 0) {
        // The first conversion only measures, the second fills. length leaves out the terminating
        // null, so none ends up inside utf8.
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr,
                                               0, nullptr, nullptr);
        utf8.resize(static_cast<std::size_t>(size));
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), size,
                              nullptr, nullptr);
    }
    ::LocalFree(text);
    // Takes off a closing full stop too: "Access is denied.\r\n" becomes "Access is denied".
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == '.')) {
        utf8.pop_back();
    }
    return utf8.empty() ? "error " + std::to_string(error) : utf8;
}

class WinMappedFile final : public MappedFile {
public:
    WinMappedFile(UniqueMapView view, std::size_t size) : view_(std::move(view)), size_(size) {}
    std::string_view Bytes() const override {
        return {static_cast<const char*>(view_.get()), size_};
    }
    void Forget(std::size_t bytes) override {
        SYSTEM_INFO system{};
        ::GetSystemInfo(&system);
        const std::size_t page = system.dwPageSize;
        // Rounded down, so that the page in which the range ends stays: with pages of 4096, 5000
        // bytes give 4096, and 3000 give 0 and no call.
        const std::size_t whole = std::min(bytes, size_) / page * page;
        // Unlocking pages that were never locked takes them out of the working set; it
        // reports ERROR_NOT_LOCKED for doing so, and is only a hint anyway.
        if (whole > 0) {
            (void)::VirtualUnlock(const_cast<void*>(view_.get()), whole);
        }
    }

private:
    UniqueMapView view_;
    std::size_t size_;
};

// Only plain files on a disk are read: a pipe or device would block or never end.
UniqueFile OpenForReading(const std::filesystem::path& path) {
    // Sharing only reading means that nobody can write, rename or delete the file while it is open
    // here, and that the open fails while another process has it open for writing.
    UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return Failing(UniqueFile());
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        // GetFileType succeeded, so the last error would not describe this case; the code is given
        // outright.
        return Failing(UniqueFile(), ERROR_BAD_FILE_TYPE);
    }
    return file;
}

bool WriteAll(HANDLE file, std::string_view contents) {
    while (!contents.empty()) {
        // WriteFile takes a 32-bit count, so the minimum is taken in size_t before the cast: 2.5
        // GiB go out as 1, 1 and 0.5 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
        DWORD written = 0;
        // A write that takes nothing counts as failed; otherwise the loop would offer the same
        // bytes for ever.
        if (!::WriteFile(file, contents.data(), chunk, &written, nullptr) || written == 0) {
            return Failing(false);
        }
        contents.remove_prefix(written);
    }
    return true;
}

class WinNewFile final : public NewFile {
public:
    explicit WinNewFile(UniqueFile file) : file_(std::move(file)) {}
    bool Write(std::string_view bytes) override { return WriteAll(file_.get(), bytes); }
    bool Flush() override { return ::FlushFileBuffers(file_.get()) != 0 || Failing(false); }
    // release empties file_ first, so its destructor does not close the handle a second time.
    bool Close() override { return ::CloseHandle(file_.release()) != 0 || Failing(false); }

private:
    UniqueFile file_;
};

class WinFileSystem final : public FileSystem {
public:
    std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path& path) override {
        tLastFailure = ERROR_SUCCESS;
        const UniqueFile file = OpenForReading(path);
        LARGE_INTEGER size{};
        // Windows cannot map an empty file, so that ends here, with no failure text.
        if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0) {
            return nullptr;
        }
        if (static_cast<std::uint64_t>(size.QuadPart) > kMaxMappableSize) {
            return Failing(nullptr, kOverMappingLimit);
        }
        const UniqueFileMapping mapping(
            ::CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
        if (!mapping) {
            return Failing(nullptr);
        }
        // The zeros ask for the whole file, here and in the mapping above. The view keeps the
        // mapping alive by itself, so both handles may close on return.
        UniqueMapView view(::MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0));
        if (!view) {
            return Failing(nullptr);
        }
        return std::make_unique<WinMappedFile>(std::move(view),
                                               static_cast<std::size_t>(size.QuadPart));
    }

    std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                             std::size_t maxBytes) override {
        tLastFailure = ERROR_SUCCESS;
        const UniqueFile file = OpenForReading(path);
        LARGE_INTEGER size{};
        if (!file || !::GetFileSizeEx(file.get(), &size) ||
            static_cast<std::uint64_t>(size.QuadPart) >= maxBytes) {
            return std::nullopt;
        }
        std::string contents(static_cast<std::size_t>(size.QuadPart), '\0');
        DWORD got = 0;
        // A file on disk gives all the bytes asked for unless it ends first, so one call is enough
        // and a smaller count is a failure. An empty file skips the call and gives an empty
        // string.
        if (!contents.empty() && (!::ReadFile(file.get(), contents.data(),
                                              static_cast<DWORD>(contents.size()), &got, nullptr) ||
                                  got != contents.size())) {
            return Failing(std::optional<std::string>());
        }
        return contents;
    }

    std::vector<std::filesystem::path> ListFiles(
        const std::filesystem::path& folder,
        std::initializer_list<std::u16string_view> suffixes) override {
        std::vector<std::filesystem::path> names;
        WIN32_FIND_DATAW found{};
        // Lists everything and compares the suffixes below: a pattern such as *.htm may also match
        // a .html file through its short 8.3 name.
        const UniqueFind find(::FindFirstFileW((folder / L"*").c_str(), &found));
        if (!find) {
            return names;
        }
        // FindFirstFileW has already filled found with the first entry, so the body runs before
        // the next one is fetched.
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                continue;
            }
            // Compared where it lies; only a match becomes a path.
            const std::u16string_view name(reinterpret_cast<const char16_t*>(found.cFileName));
            if (EndsWithAnyIgnoringAsciiCase(name, suffixes)) {
                names.emplace_back(found.cFileName);
            }
        } while (::FindNextFileW(find.get(), &found));
        return names;
    }

    bool AppendToFile(const std::filesystem::path& path, std::string_view contents) override {
        tLastFailure = ERROR_SUCCESS;
        // With FILE_APPEND_DATA and no general write access, writes go to the end of the file.
        // Others may read meanwhile, but a second writer's open fails until this handle closes.
        const UniqueFile file(::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        return (file || Failing(false)) && WriteAll(file.get(), contents);
    }

    // CREATE_NEW fails on any existing name, a link included. The new file takes the
    // folder's inherited permissions; the model's attributes are copied.
    std::unique_ptr<NewFile> CreateNew(const std::filesystem::path& path,
                                       const std::filesystem::path& permissionsOf) override {
        tLastFailure = ERROR_SUCCESS;
        DWORD attributes = FILE_ATTRIBUTE_NORMAL;
        if (!permissionsOf.empty()) {
            const DWORD model = ::GetFileAttributesW(permissionsOf.c_str());
            constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
            // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing model
            // would lend all four attributes. Read-only is not among those kept: a model with
            // 0x21, read-only and archive, gives 0x20. FILE_ATTRIBUTE_NORMAL is valid only alone,
            // so it is replaced rather than added to.
            if (model != INVALID_FILE_ATTRIBUTES && (model & kKept) != 0) {
                attributes = model & kKept;
            }
        }
        // Share mode 0 keeps others from opening the file, and it from being renamed, until it is
        // closed.
        UniqueFile file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      attributes, nullptr));
        if (!file) {
            return Failing(nullptr);
        }
        return std::make_unique<WinNewFile>(std::move(file));
    }

    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        tLastFailure = ERROR_SUCCESS;
        // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of becoming a copy
        // and a delete.
        if (::MoveFileExW(from.c_str(), to.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        // A read-only target refuses as access denied; the user can mend the one, not the other.
        const DWORD error = ::GetLastError();
        // This call may overwrite the last error, so error was saved before it. Setting the
        // outcome again serves both readers: Failing notes it for the text, and LastFailure finds
        // ERROR_FILE_READ_ONLY and answers ReadOnly.
        const DWORD target = ::GetFileAttributesW(to.c_str());
        const bool readOnly = error == ERROR_ACCESS_DENIED && target != INVALID_FILE_ATTRIBUTES &&
                              (target & FILE_ATTRIBUTE_READONLY) != 0;
        ::SetLastError(readOnly ? ERROR_FILE_READ_ONLY : error);
        return Failing(false);
    }

    bool Remove(const std::filesystem::path& path) override {
        return ::DeleteFileW(path.c_str()) != 0;
    }

    bool Exists(const std::filesystem::path& path) override {
        return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // Links are rare on Windows and need rights to make: a link is replaced as a file.
    std::optional<std::filesystem::path> ResolveLink(const std::filesystem::path& path) override {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        // The first test is needed because INVALID_FILE_ATTRIBUTES contains the folder bit too: a
        // target that does not exist yet would be refused as a folder.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            return std::nullopt;
        }
        return path;
    }

    std::uint32_t ProcessId() override { return ::GetCurrentProcessId(); }

    bool IsProcessRunning(std::uint32_t processId) override {
        const UniqueKernelHandle process(
            ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
        if (!process) {
            // Access is denied only to a process that exists, so it counts as running; other
            // errors count as gone.
            return ::GetLastError() == ERROR_ACCESS_DENIED;
        }
        // A process can still be opened after its end while someone holds a handle to it. Its
        // handle is signalled from then on, so only a wait of 0 ms that times out shows it
        // running.
        return ::WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
    }

    FileFailure LastFailure() override {
        switch (::GetLastError()) {
            case ERROR_ACCESS_DENIED:
                return FileFailure::AccessDenied;
            case ERROR_DISK_FULL:
            case ERROR_HANDLE_DISK_FULL:
                return FileFailure::DiskFull;
            case ERROR_SHARING_VIOLATION:
            case ERROR_LOCK_VIOLATION:
            case ERROR_USER_MAPPED_FILE:
                return FileFailure::InUse;
            case ERROR_WRITE_PROTECT:
            case ERROR_FILE_READ_ONLY:
                return FileFailure::ReadOnly;
            default:
                return FileFailure::Other;
        }
    }

    std::string LastFailureText() override {
        // This code is our own and the system has no message for it, so it must not reach
        // ErrorText.
        if (tLastFailure == kOverMappingLimit) {
            return kOverMappingLimitText;
        }
        return tLastFailure == ERROR_SUCCESS ? std::string() : ErrorText(tLastFailure);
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
    // The empty last part adds the separator: C:\Dict\app.exe gives C:\Dict\.
    return executable.parent_path() / L"";
}

}  // namespace vokabix
