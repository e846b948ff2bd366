/*
 * Loads the .dic files of one folder into an ordered list, runs lookups over that list and writes
 * changes back. Load records the folder and file system that later saves use, and a null file
 * system means there is nowhere to save. A save that keeps the set open passes through
 * PrepareSave, WriteSave and FinishSave in that order, and the flags change only in the last step.
 * SaveAndClose writes and releases one dictionary after another, then the order file. Whether the
 * order file is written depends on orderChanged_ and, when closing, also on orderUnread_.
 */
#include "dictionaries/dictionary_set.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>

#include "dictionaries/order_file.h"
#include "files/file_replacement.h"
#include "files/file_system_common.h"
#include "text/case_map.h"

namespace vokabix {
namespace {

// Cuts at the last dot, so "a.b.dic" gives "a.b"; a name without a dot comes back whole. The
// result is a view into the caller's characters.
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

struct OrderRead {
    std::vector<std::u16string> lines;
    // Present but not read, with the system's words (maybe none).
    std::optional<std::string> unread;
};

OrderRead ReadOrder(const std::filesystem::path& folder, FileSystem& fileSystem) {
    const std::filesystem::path path = folder / std::filesystem::path(kOrderFileName);
    if (const auto mapped = fileSystem.MapReadOnly(path)) {
        return {ReadOrderLines(mapped->Bytes()), std::nullopt};
    }
    // Taken before the calls below, so that the words belong to the failed mapping and not to a
    // later probe.
    std::string why = fileSystem.LastFailureText();
    // An empty file maps to nothing as a missing one does.
    if (fileSystem.ReadSmallFile(path, 1) || !fileSystem.Exists(path)) {
        // An empty or absent file is no failure: unread stays unset, so Load marks the order as
        // changed and the next save writes the file.
        return {};
    }
    return {{}, std::move(why)};
}

// Called only after a step has failed. FileFailure::None becomes Other here, because callers take
// None in an outcome as success.
FileWriteOutcome FailureOf(const FileReplacement& replacement) {
    const FileFailure failure = replacement.Failure();
    return {failure == FileFailure::None ? FileFailure::Other : failure, replacement.FailureText()};
}

// One replacement per file: a file that cannot be put in place takes no other down with it,
// and each is old or new after a kill.
FileWriteOutcome WriteDictionary(const Dictionary& dictionary, FileSystem& fileSystem,
                                 const std::filesystem::path& folder) {
    FileReplacement replacement(fileSystem, folder);
    if (!dictionary.AddSaveTo(replacement) || !replacement.Commit()) {
        return FailureOf(replacement);
    }
    return {};
}

FileWriteOutcome CloseDictionary(Dictionary& dictionary, FileSystem& fileSystem,
                                 const std::filesystem::path& folder) {
    if (!dictionary.IsDirty()) {
        dictionary.Release();
        return {};
    }
    // The new contents are handed over while the dictionary is still loaded; only the commit waits
    // until after Release.
    FileReplacement replacement(fileSystem, folder);
    const bool added = dictionary.AddSaveTo(replacement);
    // Windows refuses to replace a file while a view of it is open.
    dictionary.Release();
    return added && replacement.Commit() ? FileWriteOutcome{} : FailureOf(replacement);
}

}  // namespace

DictionarySet::DictionarySet() = default;

DictionarySet::~DictionarySet() = default;

std::filesystem::path DictionarySet::FolderBeside(const std::filesystem::path& programFolder) {
    return programFolder / "Dicts";
}

std::filesystem::path DictionarySet::DefaultFolder() {
    return FolderBeside(ProgramFolder());
}

void DictionarySet::Load(const std::filesystem::path& folder, FileSystem& fileSystem,
                         const MorphologyCatalog* catalog, IndexCache* indexCache) {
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
    // With "A.dic" and "a.dic" listed as 0 and 1, the key "a.dic" holds the queue 0, 1. A first
    // order line "a.dic" takes 0, a second takes 1, and a third finds the queue empty and is
    // skipped, as is a line that names no listed file.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        waiting[LowerCaseKey(listed[i])].push_back(i);
    }
    std::vector<bool> taken(listed.size(), false);
    OrderRead order = ReadOrder(folder, fileSystem);
    // The user's order stays on disk until the user changes it.
    orderUnread_ = std::move(order.unread);
    // Tests whether the optional is set, not its text: an unreadable file with no system message
    // still counts as unread.
    orderChanged_ = !orderUnread_;
    for (const std::u16string& line : order.lines) {
        const auto match = waiting.find(LowerCaseKey(line));
        if (match != waiting.end() && !match->second.empty()) {
            const std::size_t i = match->second.front();
            match->second.pop_front();
            taken[i] = true;
            // The order line's spelling gives the dictionary its name, while the listed spelling
            // goes along as the name found in the folder.
            Add(line, listed[i], catalog, folderFiles, indexCache);
        }
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (!taken[i]) {
            Add(listed[i], listed[i], catalog, folderFiles, indexCache);
        }
    }
}

// Reads folder_ and fileSystem_, so Load must have set both first. The observer is attached before
// the dictionary loads, and a set that had its observer before Load passes it on here.
void DictionarySet::Add(std::u16string_view fileName, std::u16string_view listedFileName,
                        const MorphologyCatalog* catalog, const FolderFiles& folderFiles,
                        IndexCache* indexCache) {
    auto dictionary = std::make_unique<Dictionary>();
    dictionary->SetFindObserver(findObserver_);
    dictionary->Load(std::u16string(WithoutExtension(fileName)), folder_, *fileSystem_, catalog,
                     listedFileName, &folderFiles, indexCache);
    dictionaries_.push_back(std::move(dictionary));
}

// Null when the index is out of range. The set owns the dictionary, so the pointer is good only
// until Release, the next Load or SaveAndClose.
Dictionary* DictionarySet::At(std::size_t index) {
    return index < dictionaries_.size() ? dictionaries_[index].get() : nullptr;
}

const Dictionary* DictionarySet::At(std::size_t index) const {
    return index < dictionaries_.size() ? dictionaries_[index].get() : nullptr;
}

// Appends to results and leaves what the caller already had there. Spelling variants wait for a
// second pass, which needs to know for each candidate and dictionary whether the first one found
// something.
void DictionarySet::LookupAll(const CandidateList& candidates, std::vector<LookupResult>& results,
                              VariantUse use) const {
    const bool withVariants = use == VariantUse::WithVariants;
    std::vector<VariantCandidate> prepared;
    if (withVariants) {
        for (const WordCandidate& candidate : candidates) {
            // One entry per candidate, so prepared[i] belongs to candidates[i] and serves every
            // dictionary in both passes.
            prepared.push_back(PrepareVariants(candidate));
        }
    }
    // Per candidate and dictionary, whether the rules found something there.
    std::vector<bool> rulesFound;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (const auto& dictionary : dictionaries_) {
            const std::size_t before = results.size();
            if (withVariants) {
                dictionary->LookupIrregularLemmas(prepared[i], results);
            }
            const std::size_t irregular = results.size();
            dictionary->LookupCandidate(candidates[i], results);
            // The rules may reach a lemma the irregular form has already given.
            const auto held = [&](const LookupResult& result) {
                return std::any_of(results.begin() + static_cast<std::ptrdiff_t>(before),
                                   results.begin() + static_cast<std::ptrdiff_t>(irregular),
                                   [&](const LookupResult& r) { return r.entry == result.entry; });
            };
            // Say results held 5 and the irregular forms added 2: before is 5 and irregular is 7.
            // Results from 7 on are dropped if their entry is already at 5 or 6; hits of earlier
            // candidates or dictionaries are not compared. The erase moves nothing below
            // irregular, so the range the predicate reads stays put. Without variants that range
            // is empty and nothing is dropped.
            results.erase(std::remove_if(results.begin() + static_cast<std::ptrdiff_t>(irregular),
                                         results.end(), held),
                          results.end());
            if (withVariants) {
                // Counts irregular lemmas as well as rule results. Flags are stored candidate by
                // candidate: with two dictionaries, those of candidate 1 are at 2 and 3.
                rulesFound.push_back(results.size() != before);
            }
        }
    }
    if (!withVariants) {
        return;
    }
    auto found = rulesFound.begin();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        VariantCandidate& variants = prepared[i];
        for (const auto& dictionary : dictionaries_) {
            // The iterator advances even for a candidate without variants; otherwise every later
            // flag would be read for the wrong pair.
            const bool rulesFoundHere = *found++;
            if (variants.Any()) {
                dictionary->LookupVariants(variants, rulesFoundHere, results);
            }
        }
    }
}

void DictionarySet::MoveUp(std::size_t index) {
    if (index > 0 && index < dictionaries_.size()) {
        // Swaps the owning pointers, not the dictionaries, so addresses handed out by At stay
        // valid.
        std::swap(dictionaries_[index - 1], dictionaries_[index]);
        orderChanged_ = true;
    }
}

void DictionarySet::MoveDown(std::size_t index) {
    // The last dictionary has nothing below it, so moving it down leaves the order unchanged and
    // unmarked.
    if (index + 1 < dictionaries_.size()) {
        std::swap(dictionaries_[index], dictionaries_[index + 1]);
        orderChanged_ = true;
    }
}

void DictionarySet::SetFindObserver(FindObserver* observer) {
    // Kept as well as passed on, so that dictionaries added by a later Load get it too.
    findObserver_ = observer;
    for (const auto& dictionary : dictionaries_) {
        dictionary->SetFindObserver(observer);
    }
}

std::string DictionarySet::OrderContents() const {
    std::vector<std::u16string> names;
    for (const auto& dictionary : dictionaries_) {
        names.push_back(dictionary->Name());
    }
    return OrderFileContents(names);
}

// Needs a non-null fileSystem_. SaveAndClose checks it, and WriteSave gets here only with an order
// text that PrepareSave made after the same check.
FileWriteOutcome DictionarySet::WriteOrder(std::string_view contents) const {
    FileReplacement replacement(*fileSystem_, folder_);
    // Ours alone: a link planted under its name must not get its target overwritten.
    if (!replacement.AddReplacingLink(folder_ / std::filesystem::path(kOrderFileName), contents) ||
        !replacement.Commit()) {
        return FailureOf(replacement);
    }
    return {};
}

bool DictionarySet::HasUnsavedChanges() const {
    // SaveAndClose can leave orderChanged_ set but clears fileSystem_, so a closed set does not
    // count as unsaved.
    return (orderChanged_ && fileSystem_ != nullptr) ||
           std::any_of(dictionaries_.begin(), dictionaries_.end(),
                       [](const auto& dictionary) { return dictionary->IsDirty(); });
}

PreparedSave DictionarySet::PrepareSave() {
    PreparedSave save;
    if (fileSystem_ == nullptr) {
        return save;
    }
    for (const auto& dictionary : dictionaries_) {
        if (dictionary->IsDirty()) {
            // Windows refuses to replace a file while a view of it is open.
            dictionary->KeepEntriesAcrossReplace();
            // The item holds a plain pointer, so the dictionary must stay in the set until
            // FinishSave has run.
            save.dictionaries_.push_back({dictionary.get()});
        }
    }
    if (orderChanged_) {
        // The text is fixed here, so WriteSave does not read the list of dictionaries.
        save.order_ = OrderContents();
    }
    return save;
}

// Records outcomes in the save alone; dirty marks and order flags wait for FinishSave.
void DictionarySet::WriteSave(PreparedSave& save) const {
    for (PreparedSave::Item& item : save.dictionaries_) {
        item.outcome = WriteDictionary(*item.dictionary, *fileSystem_, folder_);
    }
    if (save.order_) {
        save.orderOutcome_ = WriteOrder(*save.order_);
    }
}

SaveReport DictionarySet::FinishSave(PreparedSave& save) {
    SaveReport report;
    for (const PreparedSave::Item& item : save.dictionaries_) {
        if (item.outcome.failure == FileFailure::None) {
            item.dictionary->MarkSaved();
        } else {
            report.failedDictionaries.push_back(
                {item.dictionary->Name(), item.outcome.failure, item.outcome.text});
        }
    }
    // A failed write leaves orderChanged_ set, so the next save tries again. After a successful
    // one the file holds this set's order, and the earlier read failure no longer matters.
    if (save.order_ && save.orderOutcome_.failure == FileFailure::None) {
        orderChanged_ = false;
        orderUnread_.reset();
    }
    // Without an order text orderOutcome_ is still its initial Other; copying it would report a
    // failure for a file that was never tried.
    if (save.order_) {
        report.orderFailure = save.orderOutcome_.failure;
        report.orderFailureText = save.orderOutcome_.text;
    }
    save = PreparedSave();
    return report;
}

SaveReport DictionarySet::SaveChanges() {
    PreparedSave save = PrepareSave();
    WriteSave(save);
    return FinishSave(save);
}

SaveReport DictionarySet::SaveAndClose() {
    SaveReport report;
    if (fileSystem_ == nullptr) {
        return report;
    }
    for (const auto& dictionary : dictionaries_) {
        FileWriteOutcome outcome = CloseDictionary(*dictionary, *fileSystem_, folder_);
        if (outcome.failure != FileFailure::None) {
            report.failedDictionaries.push_back(
                {dictionary->Name(), outcome.failure, std::move(outcome.text)});
        }
    }
    // Skipped only when Load could not read the file and no move followed. OrderContents must run
    // before Release empties the list, and it relies on Name still answering after
    // CloseDictionary.
    if (orderChanged_ || !orderUnread_) {
        FileWriteOutcome order = WriteOrder(OrderContents());
        report.orderFailure = order.failure;
        report.orderFailureText = std::move(order.text);
    }
    Release();
    // Closed: a second save must not write an empty order file over the one just saved.
    fileSystem_ = nullptr;
    return report;
}

void DictionarySet::Release() {
    // Destroys the dictionaries but keeps the folder, file system, observer and order flags.
    dictionaries_.clear();
}

}  // namespace vokabix
