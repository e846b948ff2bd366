/*
 * Replaces what the presentation code talks to: lookup results, the cursor, the capture controls
 * and the file system. A test sets the answers in public fields beforehand, runs the code, and
 * then reads the recorded calls from the vectors. The fakes hold no logic beyond that, so a test
 * decides what is found and whether an append succeeds.
 */
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "presentation/presentation_ports.h"
#include "presentation/translation_results.h"

namespace vokabix {

// Serves the same prepared results for every lookup and remembers what it was asked.
class FakeResults final : public TranslationResults {
public:
    void LookupAll(const CandidateList& candidates) override {
        lookups.push_back(candidates);
        // Copied at lookup time: Count() is 0 before the first lookup, and a later change to
        // prepared shows only after the next one.
        current_ = prepared;
    }
    std::size_t Count() const override { return current_.size(); }
    std::optional<DisplayedResult> Display(std::size_t index,
                                           std::u16string_view linePrefix) const override {
        // at() throws for an index past the end, so a wrong index fails loudly. The result is a
        // copy, so prefixes do not pile up when the same entry is displayed again.
        std::optional<DisplayedResult> result = current_.at(index);
        // An empty entry still counts in Count() but displays as nothing, with no prefix.
        if (result) {
            result->translation.insert(0, linePrefix);
        }
        return result;
    }

    std::vector<std::optional<DisplayedResult>> prepared;
    std::vector<CandidateList> lookups;

private:
    std::vector<std::optional<DisplayedResult>> current_;
};

class FakeCursor final : public CursorSource {
public:
    TipPoint CursorPosition() override { return position; }
    TipPoint position{100, 200};
};

class RecordingControls final : public CaptureControls {
public:
    void SetNavigationMode(bool on) override {
        calls.push_back(on ? "navigation on" : "navigation off");
    }
    void StopDoubleClickTimer() override { calls.push_back("stop double-click timer"); }
    void SetStudyKey(bool on) override { calls.push_back(on ? "study key on" : "study key off"); }
    // One list for all the controls, so a test can check the order of calls across them.
    std::vector<std::string> calls;
};

// Keeps appended bytes per path; every other operation finds nothing.
class AppendRecordingFileSystem final : public FileSystem {
public:
    std::unique_ptr<MappedFile> MapReadOnly(const std::filesystem::path&) override {
        return nullptr;
    }
    std::optional<std::string> ReadSmallFile(const std::filesystem::path&, std::size_t) override {
        return std::nullopt;
    }
    std::vector<std::filesystem::path> ListFiles(
        const std::filesystem::path&, std::initializer_list<std::u16string_view>) override {
        return {};
    }
    std::unique_ptr<NewFile> CreateNew(const std::filesystem::path&,
                                       const std::filesystem::path&) override {
        return nullptr;
    }
    bool Rename(const std::filesystem::path&, const std::filesystem::path&) override {
        return false;
    }
    bool Remove(const std::filesystem::path&) override { return false; }
    bool Exists(const std::filesystem::path&) override { return false; }
    std::optional<std::filesystem::path> ResolveLink(const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::uint32_t ProcessId() override { return 1; }
    bool IsProcessRunning(std::uint32_t) override { return false; }
    bool AppendToFile(const std::filesystem::path& path, std::string_view contents) override {
        // The contents are copied because a view may not outlive the call. The attempt is recorded
        // even when appendSucceeds is false, so a test can see what would have been written.
        appended.emplace_back(path, std::string(contents));
        return appendSucceeds;
    }

    // Holds one element per call in call order; appends to the same path are not joined.
    std::vector<std::pair<std::filesystem::path, std::string>> appended;
    bool appendSucceeds = true;
};

}  // namespace vokabix
