#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_replacement.h"
#include "files/file_system.h"
#include "files/file_system_common.h"

namespace vokabix {

// Files in memory. A mapping is a private copy, as a real view outlives later writes
// to the path; the last mapped range is kept so tests can tell slices from copies.
//
// Faults: every write, flush, close and rename is a numbered step. The step failAtStep
// fails and the run goes on; from the step killAtStep on the process is dead: that write
// lands half, and nothing after it has any effect, as after a kill.
class FakeFileSystem final : public FileSystem {
public:
    std::map<std::filesystem::path, std::string> files;
    // Targets whose temporaries cannot be created.
    std::set<std::filesystem::path> failingWrites;
    // Targets that no rename can replace, as when another program holds them open.
    std::set<std::filesystem::path> lockedTargets;
    // Files no read can open, as when their rights or a lock forbid it.
    std::set<std::filesystem::path> unmappable;
    // Targets replaced by a rename.
    std::vector<std::filesystem::path> writes;
    std::string_view lastMapped;
    // Passes over a folder, so that tests can tell one scan from one per dictionary.
    int listings = 0;
    int steps = 0;
    int failAtStep = 0;
    int killAtStep = 0;
    std::uint32_t processId = 100;
    // What every failed step gives as its reason.
    FileFailure failure = FileFailure::AccessDenied;
    // The system's words for every failed read of an unmappable file, and every failed
    // write of failingWrites and lockedTargets.
    std::string failureText;
    std::set<std::uint32_t> runningProcesses;

    bool Dead() const { return killAtStep > 0 && steps >= killAtStep; }
    // The same files, seen by the next process.
    void Restart() {
        killAtStep = 0;
        failAtStep = 0;
        ++processId;
    }

    std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path& path) override {
        lastFailureText_.clear();
        const auto found = files.find(path);
        if (found != files.end() && unmappable.contains(path)) {
            lastFailureText_ = failureText;
            return nullptr;
        }
        if (found == files.end() || found->second.empty()) {
            return nullptr;
        }
        auto mapped = std::make_unique<Mapped>(found->second);
        lastMapped = mapped->Bytes();
        return mapped;
    }

    std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                             std::size_t maxBytes) override {
        lastFailureText_.clear();
        const auto found = files.find(path);
        if (found != files.end() && unmappable.contains(path)) {
            lastFailureText_ = failureText;
            return std::nullopt;
        }
        if (found == files.end() || found->second.size() >= maxBytes) {
            return std::nullopt;
        }
        return found->second;
    }

    std::vector<std::filesystem::path> ListFiles(
        const std::filesystem::path& folder,
        std::initializer_list<std::u16string_view> suffixes) override {
        ++listings;
        std::vector<std::filesystem::path> names;
        for (const auto& [path, contents] : files) {
            if (path.parent_path() == folder &&
                EndsWithAnyIgnoringAsciiCase(path.filename().u16string(), suffixes)) {
                names.push_back(path.filename());
            }
        }
        return names;
    }

    bool AppendToFile(const std::filesystem::path& path, std::string_view contents) override {
        files[path].append(contents);
        return true;
    }

    std::unique_ptr<NewFile> CreateNew(const std::filesystem::path& path,
                                       const std::filesystem::path&) override {
        if (!Step() || files.contains(path)) {
            return nullptr;
        }
        if (failingWrites.contains(TargetOf(path))) {
            lastFailureText_ = failureText;
            return nullptr;
        }
        files[path];
        return std::make_unique<FakeNewFile>(*this, path);
    }

    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (!Step()) {
            return false;
        }
        const auto found = files.find(from);
        if (found == files.end()) {
            return false;
        }
        if (lockedTargets.contains(to)) {
            lastFailureText_ = failureText;
            return false;
        }
        if (to.filename() != std::filesystem::path(kJournalFileName)) {
            writes.push_back(to);
        }
        files[to] = std::move(found->second);
        files.erase(from);
        return true;
    }

    bool Remove(const std::filesystem::path& path) override {
        return !Dead() && files.erase(path) == 1;
    }

    bool Exists(const std::filesystem::path& path) override { return files.contains(path); }

    std::optional<std::filesystem::path> ResolveLink(const std::filesystem::path& path) override {
        return path;
    }

    std::uint32_t ProcessId() override { return processId; }
    bool IsProcessRunning(std::uint32_t id) override { return runningProcesses.contains(id); }
    FileFailure LastFailure() override { return failure; }
    std::string LastFailureText() override { return lastFailureText_; }

    // Temporaries of the folder: what a replacement left behind.
    std::vector<std::filesystem::path> Temporaries() const {
        std::vector<std::filesystem::path> found;
        for (const auto& [path, contents] : files) {
            if (EndsWithIgnoringAsciiCase(path.filename().u16string(), kTemporarySuffix)) {
                found.push_back(path);
            }
        }
        return found;
    }

private:
    std::string lastFailureText_;

    // False when this step fails or the process is dead.
    bool Step() {
        if (Dead()) {
            return false;
        }
        ++steps;
        return steps != failAtStep && !Dead();
    }

    // TARGET.PID-RANDOM.vxtmp gives TARGET.
    static std::filesystem::path TargetOf(const std::filesystem::path& temporary) {
        std::filesystem::path target = temporary;
        target.replace_extension();
        target.replace_extension();
        return target;
    }

    class FakeNewFile final : public NewFile {
    public:
        FakeNewFile(FakeFileSystem& owner, std::filesystem::path path)
            : owner_(owner), path_(std::move(path)) {}
        bool Write(std::string_view bytes) override {
            const bool alive = !owner_.Dead();
            const bool done = owner_.Step();
            if (alive && owner_.Dead()) {
                bytes = bytes.substr(0, bytes.size() / 2);
            } else if (!done) {
                return false;
            }
            owner_.files[path_].append(bytes);
            return done;
        }
        bool Flush() override { return owner_.Step(); }
        bool Close() override { return owner_.Step(); }

    private:
        FakeFileSystem& owner_;
        std::filesystem::path path_;
    };

    class Mapped final : public MappedFile {
    public:
        explicit Mapped(std::string bytes) : bytes_(std::move(bytes)) {}
        std::string_view Bytes() const override { return bytes_; }

    private:
        std::string bytes_;
    };
};

}  // namespace vokabix
