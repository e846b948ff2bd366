#include "import/dictionary_builder.h"

#include <algorithm>

#include "dictionaries/dict_entry.h"
#include "import/line_collector.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

constexpr std::size_t kSkippedExamples = 20;
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr std::size_t kMostReserved = std::size_t{1} << 20;

// Splits at the encoded TAB without breaking a UTF-16 unit.
std::vector<std::string_view> EncodedLines(std::string_view translation,
                                           std::string_view separator) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= translation.size()) {
        std::size_t end = translation.find(separator, start);
        while (end != std::string_view::npos && (end - start) % separator.size() != 0) {
            end = translation.find(separator, end + 1);
        }
        if (end == std::string_view::npos) {
            end = translation.size();
        }
        lines.push_back(translation.substr(start, end - start));
        start = end + separator.size();
    }
    return lines;
}

}  // namespace

DictionaryBuilder::DictionaryBuilder(int codePage, std::uint64_t textLimit)
    // An entry's sizes have 32 bits.
    : codePage_(codePage),
      textLimit_(std::min<std::uint64_t>(textLimit, kMaxSliceSize)),
      separator_(TextToBytes(u"\t", codePage).bytes) {}

// Made for each call rather than kept, which would point into a builder moved from.
HeadwordTable::HeadwordOf DictionaryBuilder::Headwords() const {
    return [this](std::size_t entry) {
        const KeptEntry& kept = entries_[entry];
        return std::string_view(kept.line, kept.headwordSize);
    };
}

BuiltEntry DictionaryBuilder::Entry(std::size_t entry) const {
    const KeptEntry& kept = entries_[entry];
    const std::string_view headword(kept.line, kept.headwordSize);
    if (kept.merged) {
        return {headword, mergedTranslations_.at(entry)};
    }
    return {headword, std::string_view(kept.line + kept.headwordSize +
                                           LineSeparator(codePage_ == kUtf16CodePage).size(),
                                       kept.translationSize)};
}

void DictionaryBuilder::Expect(std::size_t entries) {
    // A source may promise anything (an index of blank lines): past this the tables grow
    // as the entries really come.
    const std::size_t reserved = std::min(entries, kMostReserved);
    byHeadword_.Reserve(reserved, Headwords());
}

void DictionaryBuilder::Skip(std::u16string_view headword, std::string reason) {
    ++report_.skipped;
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

// The line is headword, "=" and translation side by side, as on a line of the file, so
// that the index borrows both without a copy. A line as long as a block becomes one.
DictionaryBuilder::KeptEntry DictionaryBuilder::KeepLine(std::string&& line,
                                                          std::size_t headwordSize) {
    const auto entryOf = [headwordSize, this](std::string_view kept) {
        return KeptEntry{kept.data(), static_cast<std::uint32_t>(headwordSize), 0,
                         static_cast<std::uint32_t>(kept.size() - headwordSize - separator_.size())};
    };
    if (line.size() >= kBlockSize) {
        // Moved, not copied: a long string's bytes stay where they are.
        return entryOf(blocks_.emplace_back(std::move(line)));
    }
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < line.size()) {
        blocks_.emplace_back().reserve(kBlockSize);
    }
    std::string& block = blocks_.back();
    const std::size_t at = block.size();
    // Within the reserved room: the block's earlier bytes stay where they are.
    block.append(line);
    return entryOf(std::string_view(block).substr(at, line.size()));
}

void DictionaryBuilder::Add(const ImportEntry& entry) {
    if (Full()) {
        return;
    }
    if (entry.headword.find(u'=') != std::u16string::npos) {
        return Skip(entry.headword, "contains \"=\"");
    }
    if (entry.headword.find_first_of(u"\r\n") != std::u16string::npos) {
        return Skip(entry.headword, "contains a line break");
    }
    OneLine(entry.headword, headword_);
    if (headword_.empty()) {
        return Skip(entry.headword, "is empty");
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
    const bool clean =
        std::all_of(entry.lines.begin(), entry.lines.end(),
                    [](std::u16string_view text) { return !text.empty() && IsOneLine(text); });
    if (clean) {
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
    const std::string_view key = std::string_view(line).substr(0, headwordSize);
    if (const auto found = byHeadword_.Find(key, Headwords())) {
        ++report_.merged;
        return Merge(*found, std::string_view(line).substr(translationAt));
    }
    // Headword, "=", translation and the line end, each unit of the file's width.
    textBytes_ += line.size() + 2 * separator_.size();
    const KeptEntry& added = entries_.emplace_back(KeepLine(std::move(line), headwordSize));
    byHeadword_.Add(std::string_view(added.line, added.headwordSize), Headwords());
}

void DictionaryBuilder::Merge(std::size_t entry, std::string_view translation) {
    auto [known, first] = mergedLines_.try_emplace(entry);
    std::string& merged = mergedTranslations_[entry];
    if (first) {
        merged = Entry(entry).translation;
        for (const std::string_view line : EncodedLines(merged, separator_)) {
            known->second.emplace(line);
        }
    }
    std::vector<std::string_view> added;
    for (const std::string_view line : EncodedLines(translation, separator_)) {
        if (!known->second.contains(std::string(line))) {
            added.push_back(line);
        }
    }
    for (const std::string_view line : added) {
        known->second.emplace(line);
        merged += separator_;
        merged += line;
        textBytes_ += separator_.size() + line.size();
    }
    entries_[entry].merged = 1;
}

}  // namespace vokabix
