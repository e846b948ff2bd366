#include "dictionaries/dictionary_set.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>

#include "dictionaries/order_file.h"
#include "files/file_system_common.h"
#include "text/case_map.h"

namespace vokabix {
namespace {

std::u16string_view WithoutExtension(std::u16string_view fileName) {
    const std::size_t dot = fileName.rfind(u'.');
    return dot == std::u16string_view::npos ? fileName : fileName.substr(0, dot);
}

constexpr std::u16string_view kDictionarySuffix = u".dic";

std::vector<std::u16string> DictionaryFiles(const std::vector<std::filesystem::path>& folderFiles) {
    std::vector<std::u16string> names;
    for (const std::filesystem::path& listed : folderFiles) {
        std::u16string name = listed.u16string();
        if (EndsWithIgnoringAsciiCase(name, kDictionarySuffix)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::vector<std::u16string> ReadOrder(const std::filesystem::path& folder, FileSystem& fileSystem) {
    const auto mapped = fileSystem.MapReadOnly(folder / std::filesystem::path(kOrderFileName));
    return mapped ? ReadOrderLines(mapped->Bytes()) : std::vector<std::u16string>{};
}

}  // namespace

DictionarySet::DictionarySet() = default;

DictionarySet::~DictionarySet() = default;

std::filesystem::path DictionarySet::DefaultFolder() {
    return ProgramFolder() / "Dicts";
}

void DictionarySet::Load(const std::filesystem::path& folder, FileSystem& fileSystem,
                         const MorphologyCatalog* catalog) {
    Release();
    folder_ = folder;
    fileSystem_ = &fileSystem;
    // A writer killed past its commit point left the rest of its moves to us.
    journal_ = FinishInterruptedReplacement(fileSystem, folder);
    // One pass over the folder for every dictionary and its companions: a folder may hold
    // thousands of other files.
    const FolderFiles folderFiles(
        fileSystem.ListFiles(folder, {kDictionarySuffix, kConfigSuffix, kIconSuffix}));
    const std::vector<std::u16string> listed = DictionaryFiles(folderFiles.Names());
    // Each order line takes the first listed dictionary not yet taken that it names
    // ignoring case: the listed names of each spelling wait in a queue of their own.
    std::unordered_map<std::u16string, std::deque<std::size_t>> waiting;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        waiting[LowerCaseKey(listed[i])].push_back(i);
    }
    std::vector<bool> taken(listed.size(), false);
    for (const std::u16string& line : ReadOrder(folder, fileSystem)) {
        const auto match = waiting.find(LowerCaseKey(line));
        if (match != waiting.end() && !match->second.empty()) {
            const std::size_t i = match->second.front();
            match->second.pop_front();
            taken[i] = true;
            Add(line, listed[i], catalog, folderFiles);
        }
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (!taken[i]) {
            Add(listed[i], listed[i], catalog, folderFiles);
        }
    }
}

void DictionarySet::Add(std::u16string_view fileName, std::u16string_view listedFileName,
                        const MorphologyCatalog* catalog, const FolderFiles& folderFiles) {
    auto dictionary = std::make_unique<Dictionary>();
    dictionary->SetFindObserver(findObserver_);
    dictionary->Load(std::u16string(WithoutExtension(fileName)), folder_, *fileSystem_, catalog,
                     listedFileName, &folderFiles);
    dictionaries_.push_back(std::move(dictionary));
}

Dictionary* DictionarySet::At(std::size_t index) {
    return index < dictionaries_.size() ? dictionaries_[index].get() : nullptr;
}

const Dictionary* DictionarySet::At(std::size_t index) const {
    return index < dictionaries_.size() ? dictionaries_[index].get() : nullptr;
}

void DictionarySet::LookupAll(const CandidateList& candidates, std::vector<LookupResult>& results,
                              VariantUse use) const {
    const bool withVariants = use == VariantUse::WithVariants;
    // Per candidate and dictionary, whether the rules found something there.
    std::vector<bool> rulesFound;
    for (const WordCandidate& candidate : candidates) {
        for (const auto& dictionary : dictionaries_) {
            const std::size_t before = results.size();
            dictionary->LookupCandidate(candidate, results);
            if (withVariants) {
                rulesFound.push_back(results.size() != before);
            }
        }
    }
    if (!withVariants) {
        return;
    }
    auto found = rulesFound.begin();
    for (const WordCandidate& candidate : candidates) {
        VariantCandidate variants = PrepareVariants(candidate);
        for (const auto& dictionary : dictionaries_) {
            const bool rulesFoundHere = *found++;
            if (variants.Any()) {
                dictionary->LookupVariants(variants, rulesFoundHere, results);
            }
        }
    }
}

void DictionarySet::MoveUp(std::size_t index) {
    if (index > 0 && index < dictionaries_.size()) {
        std::swap(dictionaries_[index - 1], dictionaries_[index]);
    }
}

void DictionarySet::MoveDown(std::size_t index) {
    if (index + 1 < dictionaries_.size()) {
        std::swap(dictionaries_[index], dictionaries_[index + 1]);
    }
}

void DictionarySet::SetFindObserver(FindObserver* observer) {
    findObserver_ = observer;
    for (const auto& dictionary : dictionaries_) {
        dictionary->SetFindObserver(observer);
    }
}

bool DictionarySet::AddOrderTo(FileReplacement& replacement) const {
    std::vector<std::u16string> names;
    for (const auto& dictionary : dictionaries_) {
        names.push_back(dictionary->Name());
    }
    // Ours alone: a link planted under its name must not get its target overwritten.
    return replacement.AddReplacingLink(folder_ / std::filesystem::path(kOrderFileName),
                                        OrderFileContents(names));
}

// While the program runs: the dictionaries stay open. As at the end, one replacement, so
// that a kill leaves the old files or the new ones.
SaveReport DictionarySet::SaveChanges() {
    SaveReport report;
    if (fileSystem_ == nullptr) {
        return report;
    }
    FileReplacement replacement(*fileSystem_, folder_);
    report.orderFileSaved = AddOrderTo(replacement);
    std::vector<Dictionary*> changed;
    for (const auto& dictionary : dictionaries_) {
        if (!dictionary->IsDirty()) {
            continue;
        }
        if (dictionary->AddSaveTo(replacement)) {
            changed.push_back(dictionary.get());
            dictionary->KeepEntriesAcrossReplace();
        } else {
            report.failedDictionaries.push_back(dictionary->Name());
        }
    }
    if (!replacement.Commit()) {
        report.orderFileSaved = false;
        for (Dictionary* dictionary : changed) {
            report.failedDictionaries.push_back(dictionary->Name());
        }
        return report;
    }
    for (Dictionary* dictionary : changed) {
        dictionary->MarkSaved();
    }
    return report;
}

SaveReport DictionarySet::SaveAndClose() {
    SaveReport report;
    if (fileSystem_ == nullptr) {
        return report;
    }
    // One replacement: after a kill the folder holds the old order and dictionaries or the
    // new ones, never a mix. A file that cannot be written stays out of it.
    FileReplacement replacement(*fileSystem_, folder_);
    report.orderFileSaved = AddOrderTo(replacement);
    std::vector<std::u16string> changed;
    for (const auto& dictionary : dictionaries_) {
        if (!dictionary->IsDirty()) {
            continue;
        }
        changed.push_back(dictionary->Name());
        if (!dictionary->AddSaveTo(replacement)) {
            report.failedDictionaries.push_back(dictionary->Name());
        }
        // Windows refuses to replace a file while a view of it is open.
        dictionary->Release();
    }
    Release();
    if (!replacement.Commit()) {
        report.orderFileSaved = false;
        report.failedDictionaries = std::move(changed);
    }
    // Closed: a second save must not write an empty order file over the one just saved.
    fileSystem_ = nullptr;
    return report;
}

void DictionarySet::Release() {
    dictionaries_.clear();
}

}  // namespace vokabix
