#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/dictionary.h"
#include "dictionaries/find_observer.h"
#include "dictionaries/lookup_result.h"
#include "files/file_replacement.h"
#include "files/file_system.h"
#include "words/word_candidate.h"

namespace vokabix {

class MorphologyCatalog;

enum class VariantUse { RulesOnly, WithVariants };

// What a save at the end could not write. The failed files were left as they were.
struct SaveReport {
    bool orderFileSaved = true;
    std::vector<std::u16string> failedDictionaries;

    bool Succeeded() const { return orderFileSaved && failedDictionaries.empty(); }
};

// All dictionaries of the folder in the user's order; every lookup runs through all of them.
class DictionarySet {
public:
    DictionarySet();
    DictionarySet(const DictionarySet&) = delete;
    DictionarySet& operator=(const DictionarySet&) = delete;
    // Releases without saving: only SaveAndClose writes.
    ~DictionarySet();

    // ProgramFolder()/Dicts.
    static std::filesystem::path DefaultFolder();

    // Every *.dic of the folder, first in the order file's order, then in listing order.
    void Load(const std::filesystem::path& folder, FileSystem& fileSystem,
              const MorphologyCatalog* catalog);

    std::size_t Count() const { return dictionaries_.size(); }
    Dictionary* At(std::size_t index);
    const Dictionary* At(std::size_t index) const;
    const std::filesystem::path& Folder() const { return folder_; }
    // Why Load set aside the journal it found in the folder instead of following it.
    const std::optional<std::string>& JournalRefusal() const { return journal_.refusal; }

    // Grouped by candidate from the front of the list, then by dictionary in set order.
    // With variants, a second pass in the same order appends what the spelling variants
    // find after everything the rules found, which stays as it was.
    void LookupAll(const CandidateList& candidates, std::vector<LookupResult>& results,
                   VariantUse use = VariantUse::RulesOnly) const;
    void MoveUp(std::size_t index);
    void MoveDown(std::size_t index);
    void SetFindObserver(FindObserver* observer);

    // Writes the order file and every changed dictionary, then empties the set; saving it
    // again writes nothing until the next Load. A failed file does not stop the others.
    SaveReport SaveAndClose();
    // Writes the order file and every changed dictionary, and keeps them all open.
    SaveReport SaveChanges();
    // Empties the set without writing anything.
    void Release();

private:
    bool AddOrderTo(FileReplacement& replacement) const;
    // folderFiles: the .dic, .cfg and .ico files that Load listed.
    void Add(std::u16string_view fileName, std::u16string_view listedFileName,
             const MorphologyCatalog* catalog, const FolderFiles& folderFiles);

    std::filesystem::path folder_;
    JournalOutcome journal_;
    FileSystem* fileSystem_ = nullptr;
    FindObserver* findObserver_ = nullptr;
    std::vector<std::unique_ptr<Dictionary>> dictionaries_;
};

}  // namespace vokabix
