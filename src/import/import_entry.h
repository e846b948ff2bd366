#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "import/import_limits.h"
#include "import/import_lines.h"

namespace vokabix {

// One article of a source dictionary, already reduced to plain translation lines.
struct ImportEntry {
    std::u16string headword;
    ImportLines lines;
};

// What a source tells about itself; empty where it says nothing.
struct SourceInfo {
    std::u16string title;
    std::u16string source;
    std::u16string description;
    // "English" or "Russian" when the source names its headword language.
    std::string morphology;
};

// Receives what a reader finds: the entries in the source's order, and once, before or
// after them, the description.
class ImportSink {
public:
    virtual void Describe(const SourceInfo& info) = 0;
    // The entry is the reader's to reuse once Add returns.
    virtual void Add(const ImportEntry& entry) = 0;
    // The same for an entry the reader is done with: the sink may keep its buffers, and
    // the reader finds the entry unspecified (but valid) afterwards.
    virtual void AddOwned(ImportEntry&& entry) { Add(entry); }
    // About how many entries will come, when the source tells before them; a hint only.
    virtual void Expect(std::size_t /*entries*/) {}
    // The most bytes a source may inflate to and the entries may come to.
    virtual std::uint64_t TextLimit() const { return kDefaultTextLimit; }
    // The most memory the entries may take once read.
    virtual std::uint64_t MemoryLimit() const { return kDefaultMemoryLimit; }
    // True once the entries passed TextLimit or MemoryLimit: readers stop there and the
    // import fails.
    virtual bool Full() const { return false; }
    // True when Full because of MemoryLimit.
    virtual bool OverMemory() const { return false; }

protected:
    ~ImportSink() = default;
};

// Hands the entry to the sink once under each headword, the last time as done with.
inline void AddUnderEach(ImportSink& sink, ImportEntry& entry,
                         std::vector<std::u16string>& headwords) {
    for (std::size_t i = 0; i < headwords.size(); ++i) {
        entry.headword = std::move(headwords[i]);
        if (i + 1 == headwords.size()) {
            sink.AddOwned(std::move(entry));
        } else {
            sink.Add(entry);
        }
    }
}

}  // namespace vokabix
