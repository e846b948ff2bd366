#include "dictionaries/dictionary_set.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "dictionaries/order_file.h"
#include "text/case_map.h"

namespace vokabix {
namespace {

std::u16string_view WithoutExtension(std::u16string_view fileName) {
    const std::size_t dot = fileName.rfind(u'.');
    return dot == std::u16string_view::npos ? fileName : fileName.substr(0, dot);
}

// A POSIX name that is not UTF-8 has no UTF-16 spelling; such a file is left out.
std::optional<std::u16string> Utf16Name(const std::filesystem::path& name) {
    try {
        return name.u16string();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::u16string> ListDictionaryFiles(const std::filesystem::path& folder,
                                                FileSystem& fileSystem) {
    std::vector<std::u16string> names;
    for (const std::filesystem::path& listed : fileSystem.ListFiles(folder, u".dic")) {
        if (auto name = Utf16Name(listed)) {
            names.push_back(std::move(*name));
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
    std::vector<std::u16string> listed = ListDictionaryFiles(folder, fileSystem);
    for (const std::u16string& line : ReadOrder(folder, fileSystem)) {
        const auto match = std::find_if(listed.begin(), listed.end(), [&line](const auto& name) {
            return EqualIgnoringCase(name, line);
        });
        if (match != listed.end()) {
            Add(line, *match, catalog);
            listed.erase(match);
        }
    }
    for (const std::u16string& name : listed) {
        Add(name, name, catalog);
    }
}

void DictionarySet::Add(std::u16string_view fileName, std::u16string_view listedFileName,
                        const MorphologyCatalog* catalog) {
    auto dictionary = std::make_unique<Dictionary>();
    dictionary->SetFindObserver(findObserver_);
    dictionary->Load(std::u16string(WithoutExtension(fileName)), folder_, *fileSystem_, catalog,
                     WithoutExtension(listedFileName));
    dictionaries_.push_back(std::move(dictionary));
}

Dictionary* DictionarySet::At(std::size_t index) {
    return index < dictionaries_.size() ? dictionaries_[index].get() : nullptr;
}

const Dictionary* DictionarySet::At(std::size_t index) const {
    return index < dictionaries_.size() ? dictionaries_[index].get() : nullptr;
}

void DictionarySet::LookupAll(const CandidateList& candidates,
                              std::vector<LookupResult>& results) const {
    for (const WordCandidate& candidate : candidates) {
        for (const auto& dictionary : dictionaries_) {
            dictionary->LookupCandidate(candidate, results);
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

SaveReport DictionarySet::SaveAndClose() {
    SaveReport report;
    if (fileSystem_ == nullptr) {
        return report;
    }
    std::vector<std::u16string> names;
    for (const auto& dictionary : dictionaries_) {
        names.push_back(dictionary->Name());
    }
    report.orderFileSaved = fileSystem_->ReplaceFileContents(
        folder_ / std::filesystem::path(kOrderFileName), OrderFileContents(names));
    for (const auto& dictionary : dictionaries_) {
        if (!dictionary->Close()) {
            report.failedDictionaries.push_back(dictionary->Name());
        }
    }
    Release();
    // Closed: a second save must not write an empty order file over the one just saved.
    fileSystem_ = nullptr;
    return report;
}

void DictionarySet::Release() {
    dictionaries_.clear();
}

}  // namespace vokabix
