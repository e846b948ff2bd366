#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionaries/key_order.h"
#include "files/page_memory.h"
#include "import/headword_table.h"
#include "import/import_entry.h"

namespace vokabix {

// An entry as it will be written: both parts already in the dictionary's code page, the
// translation's lines joined with TAB. The bytes belong to the builder.
struct BuiltEntry {
    std::string_view headword;
    std::string_view translation;
};

struct SkippedHeadword {
    std::u16string headword;
    std::string reason;
};

struct BuildReport {
    std::size_t merged = 0;
    std::size_t skipped = 0;
    // The first skipped headwords, for the user to see.
    std::vector<SkippedHeadword> skippedExamples;
    std::size_t replacedCharacters = 0;
};

// Collects the entries of an import in the code page of the new dictionary (-1 for
// UTF-16). Headwords the format cannot hold are skipped and reported; an entry whose
// headword comes again is merged with the first one, its new lines appended. Past the
// text limit, or once what the entries take in memory passes the memory limit, it takes
// nothing more and reports itself full.
class DictionaryBuilder final : public ImportSink {
public:
    explicit DictionaryBuilder(int codePage, std::uint64_t textLimit = kDefaultTextLimit,
                               std::uint64_t memoryLimit = kDefaultMemoryLimit);

    void Describe(const SourceInfo& info) override { info_ = info; }
    void Add(const ImportEntry& entry) override;
    void AddOwned(ImportEntry&& entry) override;
    void Expect(std::size_t entries) override;
    std::uint64_t TextLimit() const override { return textLimit_; }
    std::uint64_t MemoryLimit() const override { return memoryLimit_; }
    bool Full() const override { return textBytes_ > textLimit_ || OverMemory(); }
    bool OverMemory() const override { return MemoryCost() > memoryLimit_; }
    // What the entries take: their bytes, the builder's tables and the index the writer
    // will make of them.
    std::uint64_t MemoryCost() const;

    int CodePage() const { return codePage_; }
    const SourceInfo& Info() const { return info_; }
    const BuildReport& Report() const { return report_; }
    std::size_t EntryCount() const { return entries_.size(); }
    // Numbered in the order of first appearance.
    BuiltEntry Entry(std::size_t entry) const;
    // Once every entry is in: the table that finds a headword to merge goes back to the
    // system before the entries are written. Nothing may be added afterwards.
    void FinishAdding();

private:
    // Where an entry's line lies and how it divides: 16 bytes, where two views took 32,
    // which for a flood of tiny entries was more than their text. A merged entry's
    // translation lies apart, in merged_.
    struct KeptEntry {
        const char* line;
        std::uint32_t headwordSize : 31;
        std::uint32_t merged : 1;
        std::uint32_t translationSize;
    };

    // The entries in chunks straight from the system: growing never holds them twice, as a
    // vector's copy would.
    class KeptEntries {
    public:
        std::size_t size() const { return size_; }
        KeptEntry& operator[](std::size_t entry) const {
            return reinterpret_cast<KeptEntry*>(
                chunks_[entry / kChunkEntries].data())[entry % kChunkEntries];
        }
        void push_back(const KeptEntry& entry);
        void clear();

    private:
        static constexpr std::size_t kChunkEntries = 4096;

        std::vector<PageMemory> chunks_;
        std::size_t size_ = 0;
    };

    // A merged entry's translation and its distinct lines, found by a table of their places.
    struct MergedEntry {
        MergedEntry(std::string_view first, std::string_view separator);
        std::string_view Line(std::size_t line) const;
        HeadwordTable::HeadwordOf Lines() const;
        bool Holds(std::string_view line) const;
        // The line at this offset of the translation, unless it is there already.
        void Remember(std::size_t at, std::string_view line);
        std::uint64_t MemoryCost() const;

        std::string translation;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> places;
        HeadwordTable lines;
    };

    void Skip(std::u16string_view headword, std::string reason);
    // Appends the text in the code page, counting what it cannot hold.
    void Encode(std::u16string_view text, std::string& out);
    KeptEntry EntryOf(std::string_view line, std::size_t headwordSize) const;
    BuiltEntry EntryOf(const KeptEntry& kept, std::size_t entry) const;
    KeptEntry KeepLine(std::string&& line, std::size_t headwordSize);
    // Skips a headword the format cannot hold, else leaves it collapsed in headword_.
    bool AcceptHeadword(std::u16string_view headword);
    // False when the line's headword is new.
    bool MergedIntoKnown(std::string_view line, std::size_t headwordSize);
    // False, and the headword skipped, when the line's parts are too long for an entry.
    bool FitsEntry(std::string_view line, std::size_t headwordSize);
    void AddKept(const KeptEntry& entry);
    void Merge(std::size_t entry, std::string_view translation);
    HeadwordTable::HeadwordOf Headwords() const;

    int codePage_;
    std::uint64_t textLimit_;
    std::uint64_t memoryLimit_;
    // What the entries come to in the written file.
    std::uint64_t textBytes_ = 0;
    // What the blocks and the merged translations take.
    std::uint64_t storedBytes_ = 0;
    SourceInfo info_;
    BuildReport report_;
    // In blocks, so that growing never holds the entries twice as a vector's copy does.
    KeptEntries entries_;
    // The bytes of the entries, in blocks that never move, so that freeing them is cheap.
    std::vector<std::string> blocks_;
    // Long UTF-16 lines taken over from their entries.
    std::vector<std::u16string> wideBlocks_;
    HeadwordTable byHeadword_;
    KeyOrder keyOrder_;
    // Until a headword comes out of key order the table stays empty (see MergedIntoKnown).
    bool inKeyOrder_ = true;
    // What the source promised, for the table once it is made.
    std::size_t expected_ = 0;
    std::string separator_;
    // Reused from entry to entry.
    std::u16string headword_;
    std::u16string oneLine_;
    std::string line_;
    // The translations of merged entries grow in place, apart from the blocks.
    std::unordered_map<std::size_t, MergedEntry> merged_;
    // What they take.
    std::uint64_t mergedBytes_ = 0;
    // Reused from merge to merge.
    std::vector<std::string_view> added_;
};

}  // namespace vokabix
