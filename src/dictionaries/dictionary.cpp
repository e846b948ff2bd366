/*
 * Loads one .dic file and answers lookups in it, as slices of the file's bytes where it can. Load
 * maps the file, settles the encoding, then either opens a stored index from the cache or scans
 * the text into index_; lookups go to whichever of the two is there. Headword searches turn the
 * text into bytes of the headword code page first. Entries point into view_, so the view must
 * outlive them: Release and the saving code keep to that order. SaveChanges leaves the dictionary
 * usable, while Close writes what is unsaved and empties it.
 */
#include "dictionaries/dictionary.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "dictionaries/dic_scanner.h"
#include "dictionaries/dic_writer.h"
#include "dictionaries/encoded_unit.h"
#include "dictionaries/find_memo.h"
#include "dictionaries/index_builder.h"
#include "files/file_system_common.h"
#include "morphology/morphology_rules.h"
#include "text/case_map.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

// Entries a load takes from the scanner at once: 2.5 KB, which stays in cache.
constexpr std::size_t kScanBatch = 64;

std::u16string LowerCased(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& unit : lower) {
        unit = LowerUnit(unit);
    }
    return lower;
}

// A file that exists with contents but could not be mapped (locked, unreadable, too large)
// left the dictionary empty; writing the dictionary back would destroy it.
bool IsPresentButUnread(FileSystem& fileSystem, const std::filesystem::path& folder,
                        const std::filesystem::path& file) {
    if (fileSystem.ReadSmallFile(file, 1).has_value()) {
        return false;
    }
    const std::u16string name = file.filename().u16string();
    // The listing matches the name as a suffix ignoring case; equal length makes it the file.
    for (const std::filesystem::path& listed : fileSystem.ListFiles(folder, {name})) {
        if (listed.native().size() == file.filename().native().size()) {
            return true;
        }
    }
    return false;
}

// A file whose entries a save would lose: one with data that gave no entry (read in another
// code page than it was written in), or one whose text a NUL cut before the end.
Dictionary::Damage DamageOf(std::string_view bytes, std::string_view afterText,
                            std::size_t entries) {
    // NULs alone after the text are no loss: "a=b" followed by two NULs passes, "a=b", NUL, "c"
    // counts as cut. An odd last byte of UTF-16 also arrives here, and alone it can't meet both
    // conditions.
    if (!afterText.empty() && afterText.front() == '\0' &&
        afterText.find_first_not_of('\0') != std::string_view::npos) {
        return Dictionary::Damage::CutAtNul;
    }
    // The mark's two bytes would otherwise count as data, and a UTF-16 file holding nothing else
    // would be reported as damaged.
    if (StartsWithByteOrderMark(bytes)) {
        bytes.remove_prefix(2);
    }
    // Line ends and headword-less lines alone are no data: an emptied dictionary saves so.
    if (entries == 0 &&
        bytes.find_first_not_of(std::string_view("\r\n=\0", 4)) != std::string_view::npos) {
        return Dictionary::Damage::NoEntriesRead;
    }
    return Dictionary::Damage::None;
}

// The file name without its last four units: ".dic" in whatever case.
std::u16string_view WithoutSuffix(std::u16string_view fileName) {
    // A name of four units or fewer stays whole, so the stem is empty only for an empty name.
    return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
}

// stem + extension as the folder spells it, ignoring case; the exact spelling wins, and
// stands when there is none.
std::filesystem::path CompanionPath(const FolderFiles& folderFiles,
                                    const std::filesystem::path& folder, std::u16string_view stem,
                                    std::u16string_view extension) {
    const std::u16string exact = std::u16string(stem) + std::u16string(extension);
    const std::filesystem::path* found = folderFiles.Find(exact);
    return folder / (found == nullptr ? std::filesystem::path(exact) : *found);
}

// The bytes of a file that was replaced while the program runs.
class HeapFileImage final : public MappedFile {
public:
    // Copies the bytes, so the image doesn't depend on the mapping they came from.
    explicit HeapFileImage(std::string_view bytes) : bytes_(bytes) {}
    std::string_view Bytes() const override { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace

Dictionary::Dictionary() = default;

Dictionary::~Dictionary() = default;

void Dictionary::Load(std::u16string name, const std::filesystem::path& folder,
                      FileSystem& fileSystem, const MorphologyCatalog* catalog,
                      std::u16string_view fileName, const FolderFiles* folderFiles,
                      IndexCache* indexCache) {
    // The old entries and view go first; name_, filePath_, iconPath_ and config_ are not cleared
    // by Release but set anew below.
    Release();
    name_ = std::move(name);
    fileSystem_ = &fileSystem;
    const std::u16string file = fileName.empty() ? name_ + u".dic" : std::u16string(fileName);
    const std::u16string_view stem = WithoutSuffix(file);
    filePath_ = folder / std::filesystem::path(file);
    // The folder is listed here only when the caller passes no listing of its own.
    const FolderFiles listed(folderFiles
                                 ? std::vector<std::filesystem::path>{}
                                 : fileSystem.ListFiles(folder, {kConfigSuffix, kIconSuffix}));
    const FolderFiles& companions = folderFiles ? *folderFiles : listed;
    iconPath_ = CompanionPath(companions, folder, stem, kIconSuffix);

    const std::filesystem::path configPath = CompanionPath(companions, folder, stem, kConfigSuffix);
    const auto configText = fileSystem.ReadSmallFile(configPath, kMaxConfigBytes);
    config_ = configText ? ReadDictionaryConfig(*configText, catalog) : DictionaryConfig{};
    if (!configText) {
        // The failure text is taken before Exists, since another file system call may replace it.
        // A config that simply isn't there is no failure: the defaults apply and the text stays
        // empty.
        std::string why = fileSystem.LastFailureText();
        configUnread_ = fileSystem.Exists(configPath);
        configFailureText_ = configUnread_ ? std::move(why) : std::string();
    }

    // Stamped before the mapping: if the file changes in between, newer bytes go with an older
    // stamp, never older bytes with a newer one.
    const std::optional<FileStamp> stamp =
        indexCache ? indexCache->StampOf(filePath_) : std::nullopt;
    view_ = fileSystem.MapReadOnly(filePath_);
    if (!view_) {
        std::string why = fileSystem.LastFailureText();
        if (IsPresentButUnread(fileSystem, folder, filePath_)) {
            damage_ = Damage::Unread;
            fileFailureText_ = std::move(why);
        }
    }
    const std::string_view bytes = view_ ? view_->Bytes() : std::string_view{};
    // The bytes overrule the configured code pages. This must come before the key order, the cache
    // and the scan, which all depend on the encoding.
    if (IsUtf16ByItsBytes(bytes)) {
        config_.headwordCodePage = kUtf16CodePage;
        config_.translationCodePage = kUtf16CodePage;
    }
    const bool utf16 = config_.headwordCodePage == kUtf16CodePage;
    index_ = DictionaryIndex(KeyOrder(utf16));
    if (stamp && !bytes.empty()) {
        // With a stored index the scan is skipped and index_ stays empty, so lookups must ask
        // cached_ first. The ё prefixes, otherwise gathered by the scan, come from the cache too.
        cached_ = indexCache->Open(filePath_, bytes, utf16, *stamp);
        if (cached_) {
            yoPrefixes_ = cached_->YoPrefixes();
            return;
        }
    }
    ScanAndIndex(bytes, utf16, indexCache, stamp);
}

void Dictionary::ScanAndIndex(std::string_view bytes, bool utf16, IndexCache* indexCache,
                              const std::optional<FileStamp>& stamp) {
    // The scan looks for ё in the headwords on its way; a later copy the index drops holds
    // the same bytes, so noting it changes nothing.
    const YoSpelling yo(config_.headwordCodePage);
    DicScanner scanner(bytes, utf16, ScanMethod::Vector, yo.Units());
    IndexBuilder builder(index_, bytes);
    std::array<RawEntry, kScanBatch> batch;
    while (const std::size_t count = scanner.Next(batch)) {
        const std::span<const RawEntry> entries = std::span(batch).first(count);
        for (const RawEntry& entry : entries) {
            if (entry.marked) {
                NoteYo(entry.headword);
            }
        }
        builder.Add(entries);
    }
    // Finish comes before index_.size() is used below, so that the damage check sees the completed
    // index.
    builder.Finish();
    // Load may have set Unread already; the empty bytes of such a file would give None here and
    // hide it.
    if (damage_ == Damage::None) {
        damage_ = DamageOf(bytes, scanner.AfterText(), index_.size());
    }
    if (stamp && damage_ == Damage::None && !bytes.empty()) {
        // Both numbers are offsets from the start of the file. A UTF-16 file of 101 bytes with a
        // mark and no NUL unit gives 2 and 100: the mark and the odd last byte stay out.
        const TextSpan text{utf16 && StartsWithByteOrderMark(bytes) ? std::size_t{2} : 0,
                            bytes.size() - scanner.AfterText().size()};
        indexCache->Save(filePath_, index_, bytes, text, yoPrefixes_, *stamp);
    }
}

std::string_view Dictionary::DamageText(Damage damage) {
    switch (damage) {
        case Damage::None:
            return {};
        case Damage::Unread:
            return "cannot be read";
        case Damage::NoEntriesRead:
            return "holds data but no entry could be read from it (is its code page right?)";
        case Damage::CutAtNul:
            return "holds a NUL byte before its end, and what follows it could not be read";
    }
    return {};
}

const DictEntry* Dictionary::Find(std::u16string_view text) const {
    return Find(text, LookupStep::Rules);
}

const DictEntry* Dictionary::Find(std::u16string_view text, LookupStep step) const {
    // The observer is told before the early returns, so it also sees texts that are empty or can't
    // be encoded.
    if (findObserver_ != nullptr) {
        findObserver_->OnFind(*this, text, step);
    }
    if (text.empty()) {
        return nullptr;
    }
    std::string key;
    // A set result means the text has no form in the headword code page, so no headword can equal
    // it.
    if (TextToBytes(text, config_.headwordCodePage, key)) {
        return nullptr;
    }
    return cached_ ? cached_->Find(key) : index_.Find(key);
}

void Dictionary::LookupCandidate(const WordCandidate& candidate,
                                 std::vector<LookupResult>& results) const {
    if (candidate.text.empty()) {
        return;
    }
    const FindMemo memo(*this, findObserver_);
    const WordCandidate lower{LowerCased(candidate.text), candidate.joints};
    // The exact spelling is tried only for a candidate without joints that lowering changes. A hit
    // doesn't end the search: "Polish" can give the entry "Polish" and then "polish".
    if (candidate.joints.empty() && lower.text != candidate.text) {
        if (const DictEntry* exact = memo.Find(candidate.text)) {
            results.push_back({exact, this, LookupStep::Rules, candidate.text});
        }
    }
    if (const DictEntry* lowered = memo.Find(lower.text)) {
        results.push_back({lowered, this, LookupStep::Rules, lower.text});
        return;
    }
    // Base forms are looked for only when the lowered text is no headword itself. The rules search
    // through the same memo as the lookups above.
    if (config_.morphology != nullptr) {
        if (const DictEntry* base = config_.morphology->findBaseForm(&memo, lower)) {
            results.push_back({base, this, LookupStep::Rules, lower.text});
        }
    }
}

void Dictionary::NoteYo(std::string_view headword) {
    yoPrefixes_.Add(LowerCased(BytesToText(headword, config_.headwordCodePage)));
}

bool Dictionary::HoldsHeadwordStartingWith(std::u16string_view prefix) const {
    // Only a prefix ending in ё can be refused here without searching the index; others, and those
    // that may be held, go on to the real search.
    if (!prefix.empty() && prefix.back() == u'ё' && !yoPrefixes_.MayHold(prefix)) {
        return false;
    }
    std::string key;
    return !TextToBytes(prefix, config_.headwordCodePage, key) &&
           (cached_ ? cached_->HoldsPrefix(key) : index_.HoldsPrefix(key));
}

void Dictionary::LookupVariants(VariantCandidate& candidate, bool rulesFound,
                                std::vector<LookupResult>& results) const {
    std::vector<VariantHit> hits;
    FindVariants(*this, candidate, rulesFound, hits);
    for (const VariantHit& hit : hits) {
        // The check covers results from earlier lookups as well as hits just added, so an entry
        // this dictionary has already given isn't listed twice, even if its form or step differs.
        const bool held = std::any_of(results.begin(), results.end(), [&](const LookupResult& r) {
            return r.entry == hit.entry && r.dictionary == this;
        });
        if (!held) {
            results.push_back({hit.entry, this, hit.step, hit.form});
        }
    }
}

void Dictionary::LookupIrregularLemmas(const VariantCandidate& candidate,
                                       std::vector<LookupResult>& results) const {
    std::vector<VariantHit> hits;
    FindIrregularLemmas(*this, candidate, hits);
    for (VariantHit& hit : hits) {
        results.push_back({hit.entry, this, hit.step, std::move(hit.form)});
    }
}

bool Dictionary::Close() {
    // Without unsaved changes this succeeds; with changes but no file system they are dropped and
    // the result is false.
    if (!dirty_ || fileSystem_ == nullptr) {
        const bool clean = !dirty_;
        Release();
        return clean;
    }
    FileReplacement replacement(*fileSystem_, filePath_.parent_path());
    // The new contents are built while the index and the view still exist, because Release empties
    // both. The dictionary ends up empty whether or not the commit succeeds.
    const bool added = AddSaveTo(replacement);
    // Windows refuses to replace a file while a view of it is open.
    Release();
    return added && replacement.Commit();
}

bool Dictionary::AddSaveTo(FileReplacement& replacement) const {
    // Nothing to save counts as success and adds nothing to the replacement. dirty_ is left alone
    // here, since the file changes only on commit.
    if (!dirty_) {
        return true;
    }
    if (fileSystem_ == nullptr || IsReadOnly()) {
        return false;
    }
    const std::string_view mapped = view_ ? view_->Bytes() : std::string_view{};
    return replacement.Add(filePath_, DicFileContents(index_, mapped.size(), mapped));
}

void Dictionary::Release() {
    // The stored index and the entries refer to bytes of the view, so they go before it.
    cached_.reset();
    index_.Clear();
    yoPrefixes_.Clear();
    view_.reset();
    dirty_ = false;
    damage_ = Damage::None;
    configUnread_ = false;
    configFailureText_.clear();
    fileFailureText_.clear();
    viewOnHeap_ = false;
}

bool Dictionary::SaveChanges() {
    if (!dirty_) {
        return true;
    }
    if (fileSystem_ == nullptr) {
        return false;
    }
    FileReplacement replacement(*fileSystem_, filePath_.parent_path());
    if (!AddSaveTo(replacement)) {
        return false;
    }
    // Done only once the new contents are ready, so a failed AddSaveTo costs no copy of the file.
    KeepEntriesAcrossReplace();
    // When the commit fails, dirty_ stays set and a later call tries again, with the entries
    // already on the heap.
    if (!replacement.Commit()) {
        return false;
    }
    MarkSaved();
    return true;
}

// Windows refuses to replace a file while a view of it is open, and the entries that lay
// in it must stay where the window and the lookup results hold them.
void Dictionary::KeepEntriesAcrossReplace() {
    // After one save the bytes are already on the heap, and further saves needn't copy them again.
    if (!view_ || viewOnHeap_) {
        return;
    }
    const std::string_view old = view_->Bytes();
    auto image = std::make_unique<HeapFileImage>(old);
    const char* newBase = image->Bytes().data();
    for (const DictEntry& entry : index_) {
        // An entry 40 bytes into the old view now points 40 bytes into the copy; lines the index
        // keeps itself lie outside the range and stay. The DictEntry objects don't move and their
        // headword bytes are equal, so pointers to them and the index order still hold.
        entry.Rebase(old.data(), old.size(), newBase);
    }
    // Closes the mapping, so it must follow the loop. Moving the pointer leaves the image where it
    // is, and newBase stays valid.
    view_ = std::move(image);
    viewOnHeap_ = true;
}

}  // namespace vokabix
