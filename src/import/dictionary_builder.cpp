#include "import/dictionary_builder.h"

#include <algorithm>

#include "import/line_collector.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

constexpr std::size_t kSkippedExamples = 20;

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
    : codePage_(codePage), textLimit_(textLimit), separator_(TextToBytes(u"\t", codePage).bytes) {}

void DictionaryBuilder::Skip(std::u16string headword, std::string reason) {
    ++report_.skipped;
    if (report_.skippedExamples.size() < kSkippedExamples) {
        report_.skippedExamples.push_back({std::move(headword), std::move(reason)});
    }
}

std::string DictionaryBuilder::Encode(std::u16string_view text) {
    ConvertedBytes converted = TextToBytes(text, codePage_);
    if (converted.replaced) {
        // "?" maps to itself in every code page, so the surplus of "?" is the count.
        report_.replacedCharacters += static_cast<std::size_t>(
            std::count(converted.bytes.begin(), converted.bytes.end(), '?') -
            std::count(text.begin(), text.end(), u'?'));
    }
    return std::move(converted.bytes);
}

void DictionaryBuilder::Add(ImportEntry entry) {
    if (Full()) {
        return;
    }
    if (entry.headword.find(u'=') != std::u16string::npos) {
        return Skip(std::move(entry.headword), "contains \"=\"");
    }
    if (entry.headword.find_first_of(u"\r\n") != std::u16string::npos) {
        return Skip(std::move(entry.headword), "contains a line break");
    }
    const std::u16string headword = OneLine(entry.headword);
    if (headword.empty()) {
        return Skip(std::move(entry.headword), "is empty");
    }
    std::string translation;
    for (const std::u16string& line : entry.lines) {
        const std::u16string clean = OneLine(line);
        if (!clean.empty()) {
            if (!translation.empty()) {
                translation += separator_;
            }
            translation += Encode(clean);
        }
    }
    if (translation.empty()) {
        return Skip(headword, "has no translation");
    }
    std::string key = Encode(headword);
    if (const auto found = byHeadword_.find(key); found != byHeadword_.end()) {
        ++report_.merged;
        return Merge(*found->second, translation);
    }
    // Headword, "=", translation and the line end, each unit of the file's width.
    textBytes_ += key.size() + translation.size() + 3 * separator_.size();
    BuiltEntry& added = entries_.emplace_back(BuiltEntry{std::move(key), std::move(translation)});
    byHeadword_.emplace(added.headword, &added);
}

void DictionaryBuilder::Merge(BuiltEntry& entry, std::string_view translation) {
    auto [known, first] = mergedLines_.try_emplace(&entry);
    if (first) {
        for (const std::string_view line : EncodedLines(entry.translation, separator_)) {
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
        entry.translation += separator_;
        entry.translation += line;
        textBytes_ += separator_.size() + line.size();
    }
}

}  // namespace vokabix
