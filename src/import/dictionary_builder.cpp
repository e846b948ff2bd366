#include "import/dictionary_builder.h"

#include <algorithm>
#include <bit>

#include "dictionaries/dict_entry.h"
#include "import/line_collector.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

constexpr std::size_t kSkippedExamples = 20;
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr std::size_t kMostReserved = std::size_t{1} << 20;

// Calls back with each line's offset and bytes, split at the encoded TAB without breaking
// a UTF-16 unit.
template <typename Callback>
void ForEachEncodedLine(std::string_view translation, std::string_view separator,
                        Callback&& callback) {
    std::size_t start = 0;
    while (start <= translation.size()) {
        std::size_t end = translation.find(separator, start);
        while (end != std::string_view::npos && (end - start) % separator.size() != 0) {
            end = translation.find(separator, end + 1);
        }
        if (end == std::string_view::npos) {
            end = translation.size();
        }
        callback(start, translation.substr(start, end - start));
        start = end + separator.size();
    }
}

}  // namespace

DictionaryBuilder::DictionaryBuilder(int codePage, std::uint64_t textLimit,
                                     std::uint64_t memoryLimit)
    // An entry's sizes have 32 bits.
    : codePage_(codePage),
      textLimit_(std::min<std::uint64_t>(textLimit, kMaxSliceSize)),
      memoryLimit_(memoryLimit),
      keyOrder_(codePage == kUtf16CodePage),
      separator_(TextToBytes(u"\t", codePage).bytes) {}

// Made for each call rather than kept, which would point into a builder moved from.
HeadwordTable::HeadwordOf DictionaryBuilder::Headwords() const {
    return [this](std::size_t entry) {
        const KeptEntry& kept = entries_[entry];
        return std::string_view(kept.line, kept.headwordSize);
    };
}

std::uint64_t DictionaryBuilder::MemoryCost() const {
    // The writer's order of them: a prefix and a number each.
    constexpr std::uint64_t kIndexed = 3 * sizeof(std::uint32_t);
    return storedBytes_ + mergedBytes_ + entries_.size() * (sizeof(KeptEntry) + kIndexed) +
           byHeadword_.MemoryCost();
}

void DictionaryBuilder::KeptEntries::push_back(const KeptEntry& entry) {
    if (size_ == chunks_.size() * kChunkEntries) {
        chunks_.emplace_back(kChunkEntries * sizeof(KeptEntry));
    }
    (*this)[size_++] = entry;
}

void DictionaryBuilder::KeptEntries::clear() {
    std::vector<PageMemory>().swap(chunks_);
    size_ = 0;
}

BuiltEntry DictionaryBuilder::Entry(std::size_t entry) const {
    return EntryOf(entries_[entry], entry);
}

void DictionaryBuilder::FinishAdding() {
    byHeadword_.Clear();
}

BuiltEntry DictionaryBuilder::EntryOf(const KeptEntry& kept, std::size_t entry) const {
    const std::string_view headword(kept.line, kept.headwordSize);
    if (kept.merged) {
        return {headword, merged_.at(entry).translation};
    }
    return {headword, std::string_view(kept.line + kept.headwordSize +
                                           LineSeparator(codePage_ == kUtf16CodePage).size(),
                                       kept.translationSize)};
}

void DictionaryBuilder::Expect(std::size_t entries) {
    // A source may promise anything (an index of blank lines): past this the tables grow
    // as the entries really come.
    expected_ = std::min(entries, kMostReserved);
    if (!inKeyOrder_) {
        byHeadword_.Reserve(expected_, Headwords());
    }
}

void DictionaryBuilder::Skip(std::u16string_view headword, std::string reason) {
    ++report_.skipped;
    // The count of skipped headwords goes on when the list of examples is full.
    if (report_.skippedExamples.size() < kSkippedExamples) {
        report_.skippedExamples.push_back({std::u16string(headword), std::move(reason)});
    }
}

void DictionaryBuilder::Encode(std::u16string_view text, std::string& out) {
    const std::size_t start = out.size();
    if (AppendTextBytes(text, codePage_, out)) {
        // "?" maps to itself in every code page, so the surplus of "?" is the count.
        report_.replacedCharacters += static_cast<std::size_t>(
            std::count(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '?') -
            std::count(text.begin(), text.end(), u'?'));
    }
}

DictionaryBuilder::KeptEntry DictionaryBuilder::EntryOf(std::string_view line,
                                                        std::size_t headwordSize) const {
    return KeptEntry{line.data(), static_cast<std::uint32_t>(headwordSize), 0,
                     static_cast<std::uint32_t>(line.size() - headwordSize - separator_.size())};
}

// The line is headword, "=" and translation side by side, as on a line of the file, so
// that the index borrows both without a copy. A line as long as a block becomes one.
DictionaryBuilder::KeptEntry DictionaryBuilder::KeepLine(std::string&& line,
                                                         std::size_t headwordSize) {
    if (line.size() >= kBlockSize) {
        // Moved, not copied: a long string's bytes stay where they are.
        storedBytes_ += line.capacity();
        return EntryOf(blocks_.emplace_back(std::move(line)), headwordSize);
    }
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < line.size()) {
        blocks_.emplace_back().reserve(kBlockSize);
        storedBytes_ += blocks_.back().capacity();
    }
    std::string& block = blocks_.back();
    const std::size_t at = block.size();
    // Within the reserved room: the block's earlier bytes stay where they are.
    block.append(line);
    return EntryOf(std::string_view(block).substr(at, line.size()), headwordSize);
}

bool DictionaryBuilder::AcceptHeadword(std::u16string_view headword) {
    if (Full()) {
        return false;
    }
    if (headword.find(u'=') != std::u16string::npos) {
        Skip(headword, "contains \"=\"");
        return false;
    }
    if (headword.find_first_of(u"\r\n") != std::u16string::npos) {
        Skip(headword, "contains a line break");
        return false;
    }
    OneLine(headword, headword_);
    if (headword_.empty()) {
        Skip(headword, "is empty");
        return false;
    }
    return true;
}

// While the headwords come in key order each is new, as the order's equality is exact: the
// table is made only once one comes out of order, so a sorted flood of tiny entries never
// holds it.
bool DictionaryBuilder::MergedIntoKnown(std::string_view line, std::size_t headwordSize) {
    const std::string_view headword = line.substr(0, headwordSize);
    if (inKeyOrder_) {
        const std::size_t count = entries_.size();
        if (count == 0 || keyOrder_.Compare(Headwords()(count - 1), headword) < 0) {
            return false;
        }
        inKeyOrder_ = false;
        byHeadword_.Reserve(std::max(count + 1, expected_), Headwords());
        for (std::size_t entry = 0; entry < count; ++entry) {
            byHeadword_.Add(Headwords()(entry), Headwords());
        }
    }
    const auto found = byHeadword_.Find(headword, Headwords());
    if (!found) {
        return false;
    }
    ++report_.merged;
    Merge(*found, line.substr(headwordSize + separator_.size()));
    return true;
}

bool DictionaryBuilder::FitsEntry(std::string_view line, std::size_t headwordSize) {
    if (headwordSize > kMaxHeadwordSize ||
        line.size() - headwordSize - separator_.size() > kMaxSliceSize) {
        Skip(headword_, "is too long");
        return false;
    }
    return true;
}

void DictionaryBuilder::AddKept(const KeptEntry& entry) {
    // Headword, "=", translation and the line end, each unit of the file's width.
    textBytes_ += entry.headwordSize + entry.translationSize + 3 * separator_.size();
    entries_.push_back(entry);
    if (!inKeyOrder_) {
        byHeadword_.Add(std::string_view(entry.line, entry.headwordSize), Headwords());
    }
}

void DictionaryBuilder::Add(const ImportEntry& entry) {
    if (!AcceptHeadword(entry.headword)) {
        return;
    }
    // The line of the file is made in one buffer: headword, "=" and the translation.
    std::string& line = line_;
    line.clear();
    Encode(headword_, line);
    const std::size_t headwordSize = line.size();
    line += LineSeparator(codePage_ == kUtf16CodePage);
    const std::size_t translationAt = line.size();
    const std::u16string_view joined = entry.lines.Joined();
    // Room for it all at once, so that a huge translation is not moved as it grows.
    line.reserve(translationAt + joined.size() * separator_.size());
    if (entry.lines.AllOneLine()) {
        // The TABs between the lines encode as the separator: one call for all of them.
        Encode(joined.substr(0, joined.size() - std::min<std::size_t>(joined.size(), 1)), line);
    } else {
        for (const std::u16string_view text : entry.lines) {
            std::u16string_view collapsed = text;
            if (!IsOneLine(text)) {
                OneLine(text, oneLine_);
                collapsed = oneLine_;
            }
            if (!collapsed.empty()) {
                if (line.size() != translationAt) {
                    line += separator_;
                }
                Encode(collapsed, line);
            }
        }
    }
    if (line.size() == translationAt) {
        return Skip(headword_, "has no translation");
    }
    if (FitsEntry(line, headwordSize) && !MergedIntoKnown(line, headwordSize)) {
        AddKept(KeepLine(std::move(line), headwordSize));
    }
}

// A long UTF-16 translation is its lines' own buffer: "headword=" goes in front and the
// last TAB goes, where a copy would hold the text twice.
void DictionaryBuilder::AddOwned(ImportEntry&& entry) {
    const std::u16string_view joined = entry.lines.Joined();
    if (codePage_ != kUtf16CodePage || std::endian::native != std::endian::little ||
        joined.size() * sizeof(char16_t) < kBlockSize || !entry.lines.AllOneLine()) {
        return Add(entry);
    }
    if (!AcceptHeadword(entry.headword)) {
        return;
    }
    std::u16string line = entry.lines.TakeJoined();
    line.pop_back();
    line.insert(0, headword_.size() + 1, u'=');
    std::copy(headword_.begin(), headword_.end(), line.begin());
    const std::size_t headwordSize = headword_.size() * sizeof(char16_t);
    const std::string_view bytes(reinterpret_cast<const char*>(line.data()),
                                 line.size() * sizeof(char16_t));
    if (FitsEntry(bytes, headwordSize) && !MergedIntoKnown(bytes, headwordSize)) {
        storedBytes_ += line.capacity() * sizeof(char16_t);
        wideBlocks_.push_back(std::move(line));
        AddKept(EntryOf(bytes, headwordSize));
    }
}

DictionaryBuilder::MergedEntry::MergedEntry(std::string_view first, std::string_view separator)
    : translation(first) {
    ForEachEncodedLine(translation, separator,
                       [this](std::size_t at, std::string_view line) { Remember(at, line); });
}

std::string_view DictionaryBuilder::MergedEntry::Line(std::size_t line) const {
    return std::string_view(translation).substr(places[line].first, places[line].second);
}

HeadwordTable::HeadwordOf DictionaryBuilder::MergedEntry::Lines() const {
    return [this](std::size_t line) { return Line(line); };
}

bool DictionaryBuilder::MergedEntry::Holds(std::string_view line) const {
    return lines.Find(line, Lines()).has_value();
}

void DictionaryBuilder::MergedEntry::Remember(std::size_t at, std::string_view line) {
    if (!Holds(line)) {
        places.emplace_back(static_cast<std::uint32_t>(at),
                            static_cast<std::uint32_t>(line.size()));
        lines.Add(line, Lines());
    }
}

std::uint64_t DictionaryBuilder::MergedEntry::MemoryCost() const {
    return translation.capacity() + places.capacity() * sizeof(places[0]) + lines.MemoryCost();
}

// Each merge looks its lines up in a table of the entry's distinct lines and appends, so
// that a headword repeated n times costs in proportion to its lines, not to n times them.
// A line is new when the entry did not hold it before this merge; one that comes twice in
// the same translation is appended twice, as it came.
void DictionaryBuilder::Merge(std::size_t entry, std::string_view translation) {
    auto found = merged_.find(entry);
    if (found == merged_.end()) {
        found = merged_.try_emplace(entry, Entry(entry).translation, separator_).first;
        mergedBytes_ += found->second.MemoryCost();
        entries_[entry].merged = 1;
    }
    MergedEntry& merged = found->second;
    mergedBytes_ -= merged.MemoryCost();
    added_.clear();
    ForEachEncodedLine(translation, separator_, [&](std::size_t, std::string_view line) {
        if (!merged.Holds(line)) {
            added_.push_back(line);
        }
    });
    for (const std::string_view line : added_) {
        merged.translation += separator_;
        const std::size_t at = merged.translation.size();
        merged.translation += line;
        merged.Remember(at, line);
        textBytes_ += separator_.size() + line.size();
    }
    mergedBytes_ += merged.MemoryCost();
}

}  // namespace vokabix
