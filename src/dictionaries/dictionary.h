#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/dict_entry.h"
#include "dictionaries/dictionary_config.h"
#include "dictionaries/dictionary_index.h"
#include "dictionaries/find_observer.h"
#include "morphology/headword_finder.h"
#include "dictionaries/lookup_result.h"
#include "dictionaries/owned_bytes.h"
#include "words/word_candidate.h"
#include "files/file_system.h"

namespace vokabix {

// One loaded dictionary: its mapped .dic file, configuration and ordered index. Entries
// are slices of the mapped file until the program changes them.
class Dictionary final : public HeadwordFinder {
public:
    Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    // Releases without saving: only Close writes.
    ~Dictionary();

    // Reads folder/stem.cfg, maps and indexes folder/stem.dic. The stem is the name unless
    // given: the set passes the listed file's own spelling, which may differ in case.
    void Load(std::u16string name, const std::filesystem::path& folder, FileSystem& fileSystem,
              const MorphologyCatalog* catalog, std::u16string_view fileStem = {});

    const DictEntry* Find(std::u16string_view text) const override;
    // The candidate as written (capitalised single words), lower-cased, then by morphology.
    void LookupCandidate(const WordCandidate& candidate, std::vector<LookupResult>& results) const;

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

    std::size_t EntryCount() const { return index_.size(); }
    DictionaryIndex::const_iterator begin() const { return index_.begin(); }
    DictionaryIndex::const_iterator end() const { return index_.end(); }

    bool IsDirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }
    void SetFindObserver(FindObserver* observer) { findObserver_ = observer; }

    // Saves when dirty, then releases everything. False when the save failed; the old
    // file is then left as it was. A file that exists but could not be read is never
    // overwritten: the dictionary held none of its entries.
    bool Close();
    // Releases everything without saving.
    void Release();

private:
    bool Utf16() const { return index_.key_comp().Utf16(); }
    bool Save();

    std::u16string name_;
    std::filesystem::path filePath_;
    std::filesystem::path iconPath_;
    FileSystem* fileSystem_ = nullptr;
    DictionaryConfig config_;
    FindObserver* findObserver_ = nullptr;
    // Declared before the index, so that the entries die before what they point into.
    std::unique_ptr<MappedFile> view_;
    OwnedBytes owned_;
    DictionaryIndex index_;
    bool dirty_ = false;
    bool fileUnread_ = false;
};

}  // namespace vokabix
