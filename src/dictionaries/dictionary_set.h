#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// How the write of one file ended: no failure, or its kind and the system's words for it.
struct FileWriteOutcome {
    FileFailure failure = FileFailure::None;
    std::string text;
};

struct DictionarySaveFailure {
    std::u16string name;
    FileFailure reason = FileFailure::Other;
    // The system's words for it; empty when it gave none.
    std::string systemText;

    bool operator==(const DictionarySaveFailure&) const = default;
};

// What a save could not write, and why. The failed files were left as they were; while
// the set stays open, what they hold stays changed in memory for the next save.
struct [[nodiscard]] SaveReport {
    FileFailure orderFailure = FileFailure::None;
    std::string orderFailureText;
    std::vector<DictionarySaveFailure> failedDictionaries;

    bool OrderFileSaved() const { return orderFailure == FileFailure::None; }
    bool Succeeded() const { return OrderFileSaved() && failedDictionaries.empty(); }
};

// A save of the open set in three steps, so that the writing can run on another thread.
class PreparedSave {
public:
    bool WritesNothing() const { return dictionaries_.empty() && !order_; }

private:
    friend class DictionarySet;
    // Failed until written: a write cut short by an exception leaves the rest changed.
    struct Item {
        Dictionary* dictionary;
        FileWriteOutcome outcome{FileFailure::Other, {}};
    };
    std::vector<Item> dictionaries_;
    std::optional<std::string> order_;
    FileWriteOutcome orderOutcome_{FileFailure::Other, {}};
};

// All dictionaries of the folder in the user's order; every lookup runs through all of them.
class DictionarySet {
public:
    DictionarySet();
    DictionarySet(const DictionarySet&) = delete;
    DictionarySet& operator=(const DictionarySet&) = delete;
    // Releases without saving: only SaveAndClose writes.
    ~DictionarySet();

    // The folder of dictionaries beside a program in programFolder.
    static std::filesystem::path FolderBeside(const std::filesystem::path& programFolder);
    // FolderBeside(ProgramFolder()).
    static std::filesystem::path DefaultFolder();

    // Every *.dic of the folder, first in the order file's order, then in listing order.
    // With an index cache, for lookups only (see Dictionary::Load).
    void Load(const std::filesystem::path& folder, FileSystem& fileSystem,
              const MorphologyCatalog* catalog, IndexCache* indexCache = nullptr);

    std::size_t Count() const { return dictionaries_.size(); }
    Dictionary* At(std::size_t index);
    const Dictionary* At(std::size_t index) const;
    const std::filesystem::path& Folder() const { return folder_; }
    // Why Load set aside the journal it found in the folder instead of following it.
    const std::optional<std::string>& JournalRefusal() const { return journal_.refusal; }
    // The system's words (maybe none) when Load found an order file it could not read; the
    // set then leaves that file as it is until the order is changed.
    const std::optional<std::string>& OrderUnread() const { return orderUnread_; }

    // Grouped by candidate from the front of the list, then by dictionary in set order.
    // With variants, a second pass in the same order appends what the spelling variants
    // find after everything the rules found, which stays as it was.
    void LookupAll(const CandidateList& candidates, std::vector<LookupResult>& results,
                   VariantUse use = VariantUse::RulesOnly) const;
    void MoveUp(std::size_t index);
    void MoveDown(std::size_t index);
    void SetFindObserver(FindObserver* observer);

    // Writes the order file and every changed dictionary, then empties the set; saving it
    // again writes nothing until the next Load. Each file is replaced on its own, so that
    // one that cannot be put in place keeps no other from it.
    SaveReport SaveAndClose();
    // Writes the order file when it changed and every changed dictionary, and keeps them
    // all open; what failed stays changed and is written by the next save.
    SaveReport SaveChanges();
    // SaveChanges in its steps. Prepare and Finish run on the thread that changes the set;
    // Write may run on any thread in between, while nothing changes the set (lookups may
    // go on: they only read).
    PreparedSave PrepareSave();
    void WriteSave(PreparedSave& save) const;
    SaveReport FinishSave(PreparedSave& save);
    // Something is changed in memory that no save has written yet.
    bool HasUnsavedChanges() const;
    // Empties the set without writing anything.
    void Release();

private:
    std::string OrderContents() const;
    FileWriteOutcome WriteOrder(std::string_view contents) const;
    // folderFiles: the .dic, .cfg and .ico files that Load listed.
    void Add(std::u16string_view fileName, std::u16string_view listedFileName,
             const MorphologyCatalog* catalog, const FolderFiles& folderFiles,
             IndexCache* indexCache);

    std::filesystem::path folder_;
    JournalOutcome journal_;
    FileSystem* fileSystem_ = nullptr;
    FindObserver* findObserver_ = nullptr;
    std::vector<std::unique_ptr<Dictionary>> dictionaries_;
    // The order file is written at the first save after a load, as a load may have found
    // dictionaries that it does not list, and after every move.
    bool orderChanged_ = false;
    std::optional<std::string> orderUnread_;
};

}  // namespace vokabix
