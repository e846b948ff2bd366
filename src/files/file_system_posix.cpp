/*
 * Implements FileSystem with POSIX calls, keeping descriptors, folder handles and mappings in
 * objects that release them. Both reading calls open through OpenPlainFile, which turns away
 * whatever is not a plain file. A file from CreateNew has to be written, flushed and closed
 * through PosixNewFile before Rename can put it in place whole. Failing keeps a failure's text in
 * a per-thread string, which the reading, appending, creating and renaming calls empty on entry
 * and LastFailureText returns. LastFailure reads errno itself, so it must be asked before another
 * system call changes that.
 */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "files/file_system.h"
#include "files/file_system_common.h"

namespace vokabix {
namespace {

// Per thread, so that a failure on one thread does not replace the words another is about to read.
thread_local std::string tLastFailure;

// Notes why the call just made failed and gives the failed result back.
template <class Result>
Result Failing(Result result, const char* why = nullptr) {
    // Copied before the caller's locals are destroyed: the close in a UniqueFd may change errno,
    // but no longer the message. A given why serves failures that errno knows nothing of, such as
    // a folder where a file was expected.
    tLastFailure = why != nullptr ? why : std::strerror(errno);
    return result;
}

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

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

class PosixMappedFile final : public MappedFile {
public:
    PosixMappedFile(void* address, std::size_t size) : address_(address), size_(size) {}
    ~PosixMappedFile() override { ::munmap(address_, size_); }
    std::string_view Bytes() const override { return {static_cast<const char*>(address_), size_}; }
    void Forget(std::size_t bytes) override {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        // Rounded down to whole pages, because the page in which the range ends may hold bytes
        // still to be read. With pages of 4096, 10000 bytes give 2 * 4096 = 8192, and 3000 give 0
        // and no call. The minimum keeps the range inside the mapping.
        const std::size_t whole = std::min(bytes, size_) / page * page;
        // Only a hint: a failure leaves the pages where they were.
        if (whole > 0) {
            (void)::madvise(address_, whole, MADV_DONTNEED);
        }
    }

private:
    void* address_;
    std::size_t size_;
};

// One write may take fewer bytes than it was given: of 10 it may take 6, and the next turn offers
// the other 4. After a failure the file may hold the first part of the contents.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failing(false);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Without O_NONBLOCK, opening a FIFO waits for a writer; only plain files are read.
int OpenPlainFile(const std::filesystem::path& path, struct stat& info) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // fstat asks about the opened file, not the name, so the type and size belong to what will be
    // read even if the name is given to another file meanwhile.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        return Failing(-1);
    }
    if (!S_ISREG(info.st_mode)) {
        return Failing(-1, "not a plain file");
    }
    return fd.release();
}

bool IsUtf8Name(const std::filesystem::path& name) {
    try {
        (void)name.u16string();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A rename changes the folder, so the folder has to be synced for the new name to last through a
// power cut. The rename is already done by then, and the caller's result does not depend on this
// step.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

class PosixNewFile final : public NewFile {
public:
    explicit PosixNewFile(int fd) : fd_(fd) {}
    bool Write(std::string_view bytes) override { return WriteAll(fd_.get(), bytes); }
    bool Flush() override { return ::fsync(fd_.get()) == 0 || Failing(false); }
    // release leaves -1 behind, so the destructor does not close the number again; another
    // thread's open may have been given it by then.
    bool Close() override { return ::close(fd_.release()) == 0 || Failing(false); }

private:
    UniqueFd fd_;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path& path) override {
        tLastFailure.clear();
        struct stat info {};
        const UniqueFd fd(OpenPlainFile(path, info));
        // mmap refuses a length of 0, so an empty file ends here without a failure text, while a
        // failed open has left its own.
        if (fd.get() < 0 || info.st_size <= 0) {
            return nullptr;
        }
        if (static_cast<std::uint64_t>(info.st_size) > kMaxMappableSize) {
            return Failing(nullptr, kOverMappingLimitText);
        }
        const auto size = static_cast<std::size_t>(info.st_size);
        void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
        if (address == MAP_FAILED) {
            return Failing(nullptr);
        }
        // The mapping outlives fd, which closes on return; the new object unmaps it.
        return std::make_unique<PosixMappedFile>(address, size);
    }

    std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                             std::size_t maxBytes) override {
        tLastFailure.clear();
        struct stat info {};
        const UniqueFd fd(OpenPlainFile(path, info));
        // maxBytes is exclusive: with 100, a file of 99 bytes is read and one of 100 gives none.
        if (fd.get() < 0 || static_cast<std::uint64_t>(info.st_size) >= maxBytes) {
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
                // 0 means that the file was cut after its size was taken; errno is not set for
                // that, hence the fixed words.
                return Failing(std::optional<std::string>(),
                               got == 0 ? "shorter than it was" : nullptr);
            }
            done += static_cast<std::size_t>(got);
        }
        return contents;
    }

    std::vector<std::filesystem::path> ListFiles(
        const std::filesystem::path& folder,
        std::initializer_list<std::u16string_view> suffixes) override {
        std::vector<std::filesystem::path> names;
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
        if (!dir) {
            return names;
        }
        bool leftOut = false;
        while (const dirent* item = ::readdir(dir.get())) {
            // The suffixes are ASCII: the raw name is compared before anything is converted.
            if (!EndsWithAnyIgnoringAsciiCase(std::string_view(item->d_name), suffixes)) {
                continue;
            }
            const std::filesystem::path name(item->d_name);
            if (!IsPlainFile(item, folder / name)) {
                continue;
            }
            if (!IsUtf8Name(name)) {
                leftOut = true;
                continue;
            }
            names.push_back(name);
        }
        // RealFileSystem hands out a single object, so through it this is printed at most once in
        // a process, however many folders are listed.
        if (leftOut && !warnedAboutNames_) {
            warnedAboutNames_ = true;
            std::fprintf(stderr, "%s: left out file names that are not UTF-8 in %s\n",
                         program_invocation_short_name, folder.c_str());
        }
        return names;
    }

    // The listing's type where it has one; a link, or a system that does not say, takes a stat.
    static bool IsPlainFile(const dirent* item, const std::filesystem::path& path) {
        // stat follows a link, so one to a plain file is listed, while one to a folder or to
        // nothing is not.
        if (item->d_type != DT_LNK && item->d_type != DT_UNKNOWN) {
            return item->d_type == DT_REG;
        }
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }

    bool AppendToFile(const std::filesystem::path& path, std::string_view contents) override {
        tLastFailure.clear();
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
        // After a failed open, Failing returns false and && stops before WriteAll is given the bad
        // descriptor.
        return (fd.get() >= 0 || Failing(false)) && WriteAll(fd.get(), contents);
    }

    std::unique_ptr<NewFile> CreateNew(const std::filesystem::path& path,
                                       const std::filesystem::path& permissionsOf) override {
        tLastFailure.clear();
        struct stat like {};
        const bool hasModel = !permissionsOf.empty() && ::stat(permissionsOf.c_str(), &like) == 0;
        // Owner-only until the model's permissions are set; a new file gets the umask's.
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           hasModel ? 0600 : 0666));
        if (fd.get() < 0) {
            return Failing(nullptr);
        }
        if (hasModel) {
            // Only the super-user may give a file away; for others it stays theirs.
            (void)::fchown(fd.get(), like.st_uid, like.st_gid);
            // Comes after fchown, since a change of owner may clear the set-user-ID and
            // set-group-ID bits. The mask drops the file type: 0100640 gives 0640. Unlike the mode
            // passed to open, this one is not cut by the umask.
            if (::fchmod(fd.get(), like.st_mode & 07777) != 0) {
                // Noted before unlink, which may change errno while it takes away the file just
                // created.
                tLastFailure = std::strerror(errno);
                ::unlink(path.c_str());
                return nullptr;
            }
        }
        return std::make_unique<PosixNewFile>(fd.release());
    }

    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        tLastFailure.clear();
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return Failing(false);
        }
        SyncFolder(to);
        return true;
    }

    bool Remove(const std::filesystem::path& path) override { return ::unlink(path.c_str()) == 0; }

    bool Exists(const std::filesystem::path& path) override {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0;
    }

    std::optional<std::filesystem::path> ResolveLink(const std::filesystem::path& path) override {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            return path;
        }
        std::filesystem::path target = path;
        if (S_ISLNK(info.st_mode)) {
            std::error_code error;
            // canonical follows a whole chain: a.txt to b.txt to /data/c.txt gives /data/c.txt.
            // stat then fills info anew, so that the plain-file test below looks at that file and
            // not at the link.
            target = std::filesystem::canonical(path, error);
            if (error || ::stat(target.c_str(), &info) != 0) {
                return std::nullopt;
            }
        }
        if (!S_ISREG(info.st_mode)) {
            return std::nullopt;
        }
        return target;
    }

    std::uint32_t ProcessId() override { return static_cast<std::uint32_t>(::getpid()); }

    bool IsProcessRunning(std::uint32_t processId) override {
        // Signal 0 delivers nothing and only checks the target. EPERM means that the process
        // exists but may not be signalled by us, so it counts as running.
        return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
    }

    FileFailure LastFailure() override {
        switch (errno) {
            case EACCES:
            case EPERM:
                return FileFailure::AccessDenied;
            case ENOSPC:
            case EDQUOT:
                return FileFailure::DiskFull;
            case EBUSY:
            case ETXTBSY:
                return FileFailure::InUse;
            case EROFS:
                return FileFailure::ReadOnly;
            default:
                return FileFailure::Other;
        }
    }

    std::string LastFailureText() override { return tLastFailure; }

private:
    bool warnedAboutNames_ = false;
};

}  // namespace

FileSystem& RealFileSystem() {
    static PosixFileSystem fileSystem;
    return fileSystem;
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // The link names the running program: /opt/app/prog gives /opt/app/, where the empty last part
    // adds the separator. If it cannot be read, the current folder is used.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path() / "";
    }
    return executable.parent_path() / "";
}

}  // namespace vokabix
