#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/cached_index.h"
#include "dictionaries/dict_entry.h"
#include "dictionaries/dictionary_config.h"
#include "dictionaries/dictionary_index.h"
#include "dictionaries/encoded_unit.h"
#include "dictionaries/find_observer.h"
#include "dictionaries/folder_files.h"
#include "dictionaries/index_cache.h"
#include "dictionaries/lookup_result.h"
#include "dictionaries/yo_prefix_filter.h"
#include "files/file_replacement.h"
#include "files/file_system.h"
#include "morphology/headword_finder.h"
#include "morphology/variant_lookup.h"
#include "words/word_candidate.h"

namespace vokabix {

// One loaded dictionary: its mapped .dic file, configuration and ordered index. Entries
// are slices of the mapped file until the program changes them.
// The files beside a .dic that a dictionary reads.
inline constexpr std::u16string_view kConfigSuffix = u".cfg";
inline constexpr std::u16string_view kIconSuffix = u".ico";

class Dictionary final : public HeadwordFinder, public VariantTarget {
public:
    Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    // Releases without saving: only Close writes.
    ~Dictionary();

    // Maps and indexes folder/fileName (name.dic unless given: the set passes the listed
    // file's own spelling), reading the .cfg of the same stem, whose name may differ in case.
    // The set lists the folder once for all its dictionaries and passes that listing, which
    // must hold the folder's .cfg and .ico files; without one the folder is listed here.
    // With an index cache, the index is read from it where it holds one for the file (the
    // dictionary then serves lookups only: no entries to list, no edits), and saved to it
    // after a scan.
    void Load(std::u16string name, const std::filesystem::path& folder, FileSystem& fileSystem,
              const MorphologyCatalog* catalog, std::u16string_view fileName = {},
              const FolderFiles* folderFiles = nullptr, IndexCache* indexCache = nullptr);

    const DictEntry* Find(std::u16string_view text) const override;
    // The same search, told to the observer as made by that step.
    const DictEntry* Find(std::u16string_view text, LookupStep step) const override;
    const MorphologyRules* Rules() const override { return config_.morphology; }
    bool HeadwordsHoldYo() const override { return !yoPrefixes_.Empty(); }
    bool HoldsHeadwordStartingWith(std::u16string_view prefix) const override;
    // The candidate as written (capitalised single words), lower-cased, then by morphology;
    // a form just searched is answered again without a second search.
    void LookupCandidate(const WordCandidate& candidate, std::vector<LookupResult>& results) const;
    // After the rules: the spelling variants of the candidate (FindVariants), each entry
    // appended only when the results do not hold it yet.
    void LookupVariants(VariantCandidate& candidate, bool rulesFound,
                        std::vector<LookupResult>& results) const;
    // Before the rules: the lemmas of an irregular Russian form (FindIrregularLemmas).
    void LookupIrregularLemmas(const VariantCandidate& candidate,
                               std::vector<LookupResult>& results) const;

    // The caller converts with TextToBytes under the headword code page. None when the
    // headword exists, is empty, or holds a unit the file cannot keep in a headword ("=", NUL).
    const DictEntry* AddHeadword(std::string bytes);
    // False when the entry is not this dictionary's or the bytes hold a unit the file cannot
    // keep in a translation (LF, NUL); the entry is then unchanged. Equal bytes change nothing.
    bool SetTranslation(const DictEntry& entry, std::string bytes);
    // False when the entry is not this dictionary's.
    bool RemoveEntry(const DictEntry& entry);

    std::u16string HeadwordText(const DictEntry& entry) const;
    // Each line of the translation begins with the prefix; lines are joined by CR LF.
    std::u16string TranslationText(const DictEntry& entry, std::u16string_view prefix) const;
    // Edit-field text to translation text: line breaks to TAB, empty lines dropped.
    static std::u16string EditTextToTranslation(std::u16string_view text);

    std::u16string Title(bool withExtension) const;
    const std::u16string& Name() const { return name_; }
    const DictionaryConfig& Config() const { return config_; }
    const std::filesystem::path& FilePath() const { return filePath_; }
    // Where the icon would lie; loading it is the window layer's business.
    const std::filesystem::path& IconPath() const { return iconPath_; }

    std::size_t EntryCount() const { return cached_ ? cached_->size() : index_.size(); }
    // Loaded from an index cache: lookups only.
    bool FromIndexCache() const { return cached_ != nullptr; }
    DictionaryIndex::const_iterator begin() const { return index_.begin(); }
    DictionaryIndex::const_iterator end() const { return index_.end(); }

    // Why the dictionary is kept read-only (its edits refused, its file never written):
    // saving would lose entries of the file that it could not load.
    enum class Damage { None, Unread, NoEntriesRead, CutAtNul };
    Damage FileDamage() const { return damage_; }
    // One loaded from an index cache holds no entries to save either.
    bool IsReadOnly() const { return damage_ != Damage::None || cached_; }
    // What is wrong with the file, in a few words for a message; empty for None.
    static std::string_view DamageText(Damage damage);

    // A .cfg is there but was not read (64 KB or more, or unreadable): the title, code page
    // and morphology are the defaults.
    bool ConfigUnread() const { return configUnread_; }
    // Why the .cfg or the file could not be read, in the system's words; empty when it
    // did not say (a .cfg of 64 KB or more is not read and has no reason).
    const std::string& ConfigFailureText() const { return configFailureText_; }
    const std::string& FileFailureText() const { return fileFailureText_; }

    bool IsDirty() const { return dirty_; }
    // The file is there but could not be read (locked, unreadable, too large).
    bool FileUnread() const { return damage_ == Damage::Unread; }
    void MarkDirty() { dirty_ = true; }
    void SetFindObserver(FindObserver* observer) { findObserver_ = observer; }

    // Saves when dirty, then releases everything. False when the save failed; the old
    // file is then left as it was. A file that exists but could not be read is never
    // overwritten: the dictionary held none of its entries.
    bool Close();
    // When dirty, adds the saved file to a replacement committed with others. False when
    // it cannot be saved: the write failed, or the file could not be read.
    bool AddSaveTo(FileReplacement& replacement) const;
    // Writes the file when dirty and stays open: entries keep their identity, as those that
    // lay in the old file move to a copy of it on the heap. False when the write failed;
    // the dictionary then stays dirty.
    bool SaveChanges();
    // For a dictionary that stays open while a replacement it joined is committed: first
    // its entries leave the old file, then, once committed, it is clean.
    void KeepEntriesAcrossReplace();
    void MarkSaved() { dirty_ = false; }
    // Releases everything without saving.
    void Release();

private:
    bool Utf16() const { return index_.key_comp().Utf16(); }
    // Adds the beginnings of a headword that holds ё up to each ё to the filter.
    void NoteYo(std::string_view headword);
    void ScanAndIndex(std::string_view bytes, bool utf16, IndexCache* indexCache,
                      const std::optional<FileStamp>& stamp);

    std::u16string name_;
    std::filesystem::path filePath_;
    std::filesystem::path iconPath_;
    FileSystem* fileSystem_ = nullptr;
    DictionaryConfig config_;
    FindObserver* findObserver_ = nullptr;
    // Declared before the index, so that the entries die before what they point into.
    std::unique_ptr<MappedFile> view_;
    DictionaryIndex index_;
    std::unique_ptr<CachedIndex> cached_;
    bool dirty_ = false;
    Damage damage_ = Damage::None;
    bool configUnread_ = false;
    std::string configFailureText_;
    std::string fileFailureText_;
    bool viewOnHeap_ = false;
    YoPrefixFilter yoPrefixes_;
};

}  // namespace vokabix
