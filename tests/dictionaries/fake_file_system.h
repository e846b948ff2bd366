#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.h"
#include "files/file_system_common.h"

namespace vokabix {

// Files in memory. A mapping is a private copy, as a real view outlives later writes
// to the path; the last mapped range is kept so tests can tell slices from copies.
class FakeFileSystem final : public FileSystem {
public:
    std::map<std::filesystem::path, std::string> files;
    std::set<std::filesystem::path> failingWrites;
    std::set<std::filesystem::path> unmappable;
    std::vector<std::filesystem::path> writes;
    std::string_view lastMapped;

    std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path& path) override {
        const auto found = files.find(path);
        if (found == files.end() || found->second.empty() || unmappable.contains(path)) {
            return nullptr;
        }
        auto mapped = std::make_unique<Mapped>(found->second);
        lastMapped = mapped->Bytes();
        return mapped;
    }

    std::optional<std::string> ReadSmallFile(const std::filesystem::path& path,
                                             std::size_t maxBytes) override {
        const auto found = files.find(path);
        if (found == files.end() || found->second.size() >= maxBytes) {
            return std::nullopt;
        }
        return found->second;
    }

    std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                 std::u16string_view suffix) override {
        std::vector<std::filesystem::path> names;
        for (const auto& [path, contents] : files) {
            if (path.parent_path() == folder &&
                EndsWithIgnoringAsciiCase(path.filename().u16string(), suffix)) {
                names.push_back(path.filename());
            }
        }
        return names;
    }

    bool ReplaceFileContents(const std::filesystem::path& path,
                             std::string_view contents) override {
        writes.push_back(path);
        if (failingWrites.contains(path)) {
            return false;
        }
        files[path] = std::string(contents);
        return true;
    }

    bool AppendToFile(const std::filesystem::path& path, std::string_view contents) override {
        files[path].append(contents);
        return true;
    }

private:
    class Mapped final : public MappedFile {
    public:
        explicit Mapped(std::string bytes) : bytes_(std::move(bytes)) {}
        std::string_view Bytes() const override { return bytes_; }

    private:
        std::string bytes_;
    };
};

}  // namespace vokabix
