#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "files/file_system.h"
#include "files/file_system_common.h"

namespace vokabix {
namespace {

class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

class PosixMappedFile final : public MappedFile {
public:
    PosixMappedFile(void* address, std::size_t size) : address_(address), size_(size) {}
    ~PosixMappedFile() override { ::munmap(address_, size_); }
    std::string_view Bytes() const override {
        return {static_cast<const char*>(address_), size_};
    }

private:
    void* address_;
    std::size_t size_;
};

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path& path) override {
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat info {};
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_size <= 0 || static_cast<std::uint64_t>(info.st_size) > kMaxMappableSize) {
            return nullptr;
        }
        const auto size = static_cast<std::size_t>(info.st_size);
        void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
        if (address == MAP_FAILED) {
            return nullptr;
        }
        return std::make_unique<PosixMappedFile>(address, size);
    }

    std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                             std::size_t maxBytes) override {
        UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat info {};
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            static_cast<std::uint64_t>(info.st_size) >= maxBytes) {
            return std::nullopt;
        }
        std::string contents(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        while (done < contents.size()) {
            const ssize_t got = ::read(fd.get(), contents.data() + done, contents.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return std::nullopt;
            }
            done += static_cast<std::size_t>(got);
        }
        return contents;
    }

    std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                 std::u16string_view suffix) override {
        std::vector<std::filesystem::path> names;
        DIR* dir = ::opendir(folder.c_str());
        if (dir == nullptr) {
            return names;
        }
        while (const dirent* item = ::readdir(dir)) {
            const std::filesystem::path name(item->d_name);
            struct stat info {};
            if (::stat((folder / name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                continue;
            }
            if (EndsWithIgnoringAsciiCase(name.u16string(), suffix)) {
                names.push_back(name);
            }
        }
        ::closedir(dir);
        return names;
    }

    bool ReplaceFileContents(const std::filesystem::path& path, std::string_view contents) override {
        const std::filesystem::path temporary = TemporarySibling(path);
        UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) {
            return false;
        }
        const bool written = WriteAll(fd.get(), contents) && ::fsync(fd.get()) == 0;
        if (::close(fd.release()) != 0 || !written ||
            ::rename(temporary.c_str(), path.c_str()) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
        return true;
    }

    bool AppendToFile(const std::filesystem::path& path, std::string_view contents) override {
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
        return fd.get() >= 0 && WriteAll(fd.get(), contents);
    }
};

}  // namespace

FileSystem& RealFileSystem() {
    static PosixFileSystem fileSystem;
    return fileSystem;
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path() / "";
    }
    return executable.parent_path() / "";
}

}  // namespace vokabix
