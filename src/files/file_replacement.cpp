#include "files/file_replacement.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

namespace vokabix {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kJournalHeader = "vokabix journal\n"sv;
constexpr std::string_view kJournalEnd = "end\n"sv;
constexpr std::size_t kMaxJournalBytes = 1 << 20;
constexpr int kNameAttempts = 16;

std::filesystem::path JournalPath(const std::filesystem::path& folder) {
    return folder / std::filesystem::path(kJournalFileName);
}

// The journal holds the system's own spelling of each path (UTF-8 where that is UTF-16),
// NUL-terminated: NUL is the one unit no file name holds. Files of the folder are named
// relative to them. Templates, so that only the branch of this system is compiled.
template <class Path>
std::string SpellingOf(const Path& path) {
    if constexpr (std::is_same_v<typename Path::value_type, char>) {
        return path.native();
    } else {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }
}

// None for bytes that are no UTF-8, where the system spells names in UTF-16.
template <class Path>
std::optional<Path> FromSpelling(std::string_view spelling) {
    if constexpr (std::is_same_v<typename Path::value_type, char>) {
        return Path(std::string(spelling));
    } else {
        try {
            return Path(std::u8string(spelling.begin(), spelling.end()));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
}

std::string JournalName(const std::filesystem::path& path) {
    return SpellingOf(path.filename());
}

struct JournalMove {
    std::filesystem::path temporary;
    std::filesystem::path target;
};

// A temporary's name split: TARGET.PID-RANDOM.vxtmp, RANDOM of eight hex digits. In UTF-16
// for a listed name, in the journal's own bytes for a name it holds.
template <class Unit>
struct TemporaryName {
    std::basic_string_view<Unit> target;
    std::uint32_t writer = 0;
};

template <class Unit>
std::optional<TemporaryName<Unit>> SplitTemporaryName(std::basic_string_view<Unit> name) {
    const std::u16string_view suffix(kTemporarySuffix);
    constexpr std::size_t kRandomDigits = 8;
    if (name.size() < suffix.size() ||
        !std::equal(suffix.begin(), suffix.end(), name.end() - suffix.size(),
                    [](char16_t a, Unit b) { return a == static_cast<char16_t>(b); })) {
        return std::nullopt;
    }
    name.remove_suffix(suffix.size());
    const std::size_t dash = name.rfind(Unit('-'));
    if (dash == name.npos || name.size() - dash - 1 != kRandomDigits) {
        return std::nullopt;
    }
    for (const Unit unit : name.substr(dash + 1)) {
        if (!((unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'f'))) {
            return std::nullopt;
        }
    }
    const std::size_t dot = name.rfind(Unit('.'), dash);
    if (dot == name.npos || dot == 0 || dash <= dot + 1) {
        return std::nullopt;
    }
    std::uint64_t id = 0;
    for (const Unit unit : name.substr(dot + 1, dash - dot - 1)) {
        if (unit < '0' || unit > '9' || id > 0xFFFFFFFFu) {
            return std::nullopt;
        }
        id = id * 10 + static_cast<std::uint64_t>(unit - '0');
    }
    if (id > 0xFFFFFFFFu) {
        return std::nullopt;
    }
    return TemporaryName<Unit>{name.substr(0, dot), static_cast<std::uint32_t>(id)};
}

// A plain name of a file in the journal's folder: no folder part, no parent, no stream.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char unit : name) {
        quoted += static_cast<unsigned char>(unit) < 0x20 ? '?' : unit;
    }
    return quoted + '"';
}

// The moves of a journal, or why it is not one that a writer of this folder made.
struct ParsedJournal {
    std::vector<JournalMove> moves;
    std::string refusal;
};

ParsedJournal ParseJournal(std::string_view text, const std::filesystem::path& folder,
                           FileSystem& fileSystem) {
    if (!text.starts_with(kJournalHeader) || !text.ends_with(kJournalEnd) ||
        text.size() < kJournalHeader.size() + kJournalEnd.size()) {
        return {{}, "is not a complete journal"};
    }
    text = text.substr(kJournalHeader.size(),
                       text.size() - kJournalHeader.size() - kJournalEnd.size());
    ParsedJournal journal;
    std::optional<std::uint32_t> writer;
    while (!text.empty()) {
        const std::size_t first = text.find('\0');
        const std::size_t second =
            first == std::string_view::npos ? first : text.find('\0', first + 1);
        if (second == std::string_view::npos) {
            return {{}, "is not a complete journal"};
        }
        const std::string_view temporary = text.substr(0, first);
        const std::string_view target = text.substr(first + 1, second - first - 1);
        text.remove_prefix(second + 1);
        for (const std::string_view name : {temporary, target}) {
            if (!IsPlainName(name)) {
                return {{}, "names " + Quoted(name) + ", which is not a file of its folder"};
            }
        }
        const auto split = SplitTemporaryName(temporary);
        if (!split || split->target != target) {
            return {{},
                    "would move " + Quoted(temporary) + " over " + Quoted(target) +
                        ", which is not its temporary"};
        }
        if (writer && *writer != split->writer) {
            return {{}, "names the temporaries of more than one writer"};
        }
        writer = split->writer;
        const auto temporaryPath = FromSpelling<std::filesystem::path>(temporary);
        const auto targetPath = FromSpelling<std::filesystem::path>(target);
        if (!temporaryPath || !targetPath) {
            return {{}, "names " + Quoted(target) + ", which is not spelled in UTF-8"};
        }
        journal.moves.push_back({folder / *temporaryPath, folder / *targetPath});
    }
    if (writer && *writer != fileSystem.ProcessId() && fileSystem.IsProcessRunning(*writer)) {
        return {{},
                "names the temporaries of process " + std::to_string(*writer) +
                    ", which is still running"};
    }
    return journal;
}

// Renames a refused journal out of the way, so that no writer follows it and the user
// can still see it.
std::optional<std::filesystem::path> SetAside(FileSystem& fileSystem,
                                              const std::filesystem::path& journal) {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%u-%08x.refused",
                      static_cast<unsigned>(fileSystem.ProcessId()),
                      static_cast<unsigned>(random()));
        std::filesystem::path aside = journal;
        aside += suffix;
        if (!fileSystem.Exists(aside) && fileSystem.Rename(journal, aside)) {
            return aside;
        }
    }
    return std::nullopt;
}

// The folder's lock, held for as long as this object lives. A lock whose holder is no
// longer running was left by a kill and is taken over; one held by a running writer is
// waited for, as it holds it only while it renames its files.
class FolderLock {
public:
    FolderLock(FileSystem& fileSystem, const std::filesystem::path& folder)
        : fileSystem_(fileSystem), path_(folder / std::filesystem::path(kLockFileName)) {
        std::optional<std::string> firstHolder;
        for (int attempt = 0; attempt < kLockAttempts && !held_; ++attempt) {
            held_ = TryTake();
            if (!held_ && HolderGone()) {
                fileSystem_.Remove(path_);
            } else if (!held_) {
                if (!firstHolder) {
                    firstHolder = Holder();
                }
                std::this_thread::sleep_for(kLockPause);
            }
        }
        // A writer holds the lock for its renames only; one that kept it all this while
        // left it behind, and its id now belongs to another program (Windows gives ids
        // out again soon).
        if (!held_ && firstHolder && Holder() == firstHolder) {
            fileSystem_.Remove(path_);
            held_ = TryTake();
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (held_) {
            fileSystem_.Remove(path_);
        }
    }

    bool Held() const { return held_; }

private:
    static constexpr int kLockAttempts = 300;
    static constexpr std::chrono::milliseconds kLockPause{10};

    bool TryTake() {
        const auto file = fileSystem_.CreateNew(path_, {});
        if (!file) {
            return false;
        }
        bool written = file->Write(std::to_string(fileSystem_.ProcessId()));
        written = file->Close() && written;
        if (!written) {
            fileSystem_.Remove(path_);
        }
        return written;
    }

    std::optional<std::string> Holder() { return fileSystem_.ReadSmallFile(path_, 32); }

    // A holder killed between creating the lock and writing its id leaves it empty.
    bool HolderGone() {
        const auto text = Holder();
        if (!text) {
            return !fileSystem_.Exists(path_);
        }
        std::uint64_t id = 0;
        for (const char digit : *text) {
            if (digit < '0' || digit > '9' || id > 0xFFFFFFFFu) {
                return true;
            }
            id = id * 10 + static_cast<std::uint64_t>(digit - '0');
        }
        return text->empty() || id > 0xFFFFFFFFu ||
               static_cast<std::uint32_t>(id) == fileSystem_.ProcessId() ||
               !fileSystem_.IsProcessRunning(static_cast<std::uint32_t>(id));
    }

    FileSystem& fileSystem_;
    std::filesystem::path path_;
    bool held_ = false;
};

JournalOutcome FinishLocked(FileSystem& fileSystem, const std::filesystem::path& folder) {
    const std::filesystem::path journal = JournalPath(folder);
    if (!fileSystem.Exists(journal)) {
        return {};
    }
    const auto text = fileSystem.ReadSmallFile(journal, kMaxJournalBytes);
    ParsedJournal parsed = text ? ParseJournal(*text, folder, fileSystem)
                                : ParsedJournal{{}, "cannot be read or is too large"};
    if (!parsed.refusal.empty()) {
        const auto aside = SetAside(fileSystem, journal);
        std::string refusal = SpellingOf(journal) + " " + parsed.refusal;
        refusal += aside ? "; it was not followed and is now " + SpellingOf(aside->filename())
                         : "; it was not followed and cannot be renamed";
        return {aside.has_value(), std::move(refusal)};
    }
    for (const JournalMove& move : parsed.moves) {
        if (fileSystem.Exists(move.temporary) && !fileSystem.Rename(move.temporary, move.target)) {
            return {false, std::nullopt};
        }
    }
    return {fileSystem.Remove(journal), std::nullopt};
}

}  // namespace

JournalOutcome FinishInterruptedReplacement(FileSystem& fileSystem,
                                            const std::filesystem::path& folder) {
    if (!fileSystem.Exists(JournalPath(folder))) {
        return {};
    }
    // A running writer's journal goes when its moves are done.
    const FolderLock lock(fileSystem, folder);
    if (!lock.Held()) {
        return {false, std::nullopt};
    }
    return FinishLocked(fileSystem, folder);
}

FileReplacement::FileReplacement(FileSystem& fileSystem, std::filesystem::path folder)
    : fileSystem_(fileSystem), folder_(std::move(folder)), random_(std::random_device{}()) {
    journal_ = FinishInterruptedReplacement(fileSystem_, folder_);
    blocked_ = !journal_.clear;
    if (!blocked_) {
        RemoveStaleTemporaries();
    }
}

FileReplacement::~FileReplacement() {
    RemoveTemporaries();
}

bool FileReplacement::Add(const std::filesystem::path& target, std::string_view contents) {
    return Add(target, [contents](NewFile& file) { return file.Write(contents); });
}

bool FileReplacement::Fail() {
    failure_ = fileSystem_.LastFailure();
    failureText_ = fileSystem_.LastFailureText();
    return false;
}

bool FileReplacement::Add(const std::filesystem::path& target, const Contents& write) {
    if (blocked_) {
        failure_ = FileFailure::Other;
        return false;
    }
    const auto resolved = fileSystem_.ResolveLink(target);
    if (!resolved) {
        failure_ = FileFailure::Other;
        return false;
    }
    return AddAs(target, *resolved, write);
}

bool FileReplacement::AddReplacingLink(const std::filesystem::path& target,
                                       std::string_view contents) {
    if (blocked_) {
        failure_ = FileFailure::Other;
        return false;
    }
    return AddAs(target, target, [contents](NewFile& file) { return file.Write(contents); });
}

// written: the file that the temporary replaces, the target or where its link leads.
bool FileReplacement::AddAs(const std::filesystem::path& target,
                            const std::filesystem::path& written, const Contents& write) {
    // Writers before unique names used NAME.new; one that a killed run left goes now.
    std::filesystem::path fixedName = target;
    fixedName += ".new";
    if (fileSystem_.Exists(fixedName)) {
        fileSystem_.Remove(fixedName);
    }
    const auto temporary = WriteTemporary(written, write);
    if (!temporary) {
        return false;
    }
    moves_.push_back({*temporary, written});
    return true;
}

bool FileReplacement::Commit() {
    if (blocked_ || moves_.empty()) {
        failure_ = blocked_ ? FileFailure::Other : FileFailure::None;
        return !blocked_;
    }
    const FolderLock lock(fileSystem_, folder_);
    if (!lock.Held()) {
        // Another writer of the folder holds it past the wait.
        failure_ = FileFailure::InUse;
        return false;
    }
    // The journal names files of its own folder only; a file that a link leads to in
    // another folder is replaced on its own, after the group.
    const auto outside = std::stable_partition(moves_.begin(), moves_.end(), [this](const Move& m) {
        return m.target.parent_path() == folder_;
    });
    const std::size_t grouped = static_cast<std::size_t>(outside - moves_.begin());
    if (grouped > 1 && !CommitThroughJournal(grouped)) {
        return false;
    }
    bool replaced = true;
    for (std::size_t i = grouped > 1 ? grouped : 0; i < moves_.size(); ++i) {
        if (!fileSystem_.Rename(moves_[i].temporary, moves_[i].target)) {
            replaced = Fail();
        }
    }
    if (replaced) {
        moves_.clear();
    }
    return replaced;
}

bool FileReplacement::CommitThroughJournal(std::size_t grouped) {
    std::string journal(kJournalHeader);
    for (std::size_t i = 0; i < grouped; ++i) {
        journal += JournalName(moves_[i].temporary);
        journal += '\0';
        journal += JournalName(moves_[i].target);
        journal += '\0';
    }
    journal += kJournalEnd;
    const std::filesystem::path journalPath = JournalPath(folder_);
    const auto journalTemporary =
        WriteTemporary(journalPath, [&journal](NewFile& file) { return file.Write(journal); });
    if (!journalTemporary) {
        return false;
    }
    // The commit point: from here the next load finishes the moves.
    if (!fileSystem_.Rename(*journalTemporary, journalPath)) {
        Fail();
        fileSystem_.Remove(*journalTemporary);
        return false;
    }
    for (std::size_t i = 0; i < grouped; ++i) {
        if (fileSystem_.Rename(moves_[i].temporary, moves_[i].target)) {
            continue;
        }
        Fail();
        // Nothing moved yet: withdrawing the journal leaves everything old.
        if (i > 0 || !fileSystem_.Remove(journalPath)) {
            moves_.erase(moves_.begin(), moves_.begin() + static_cast<std::ptrdiff_t>(grouped));
        }
        return false;
    }
    // A journal left behind lists only moved files: finishing it is removing it.
    fileSystem_.Remove(journalPath);
    return true;
}

std::optional<std::filesystem::path> FileReplacement::WriteTemporary(
    const std::filesystem::path& target, const Contents& write) {
    const std::filesystem::path permissionsOf =
        fileSystem_.Exists(target) ? target : std::filesystem::path();
    std::string writer = ".";
    writer += std::to_string(fileSystem_.ProcessId());
    writer += '-';
    failure_ = FileFailure::Other;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        char random[9];
        std::snprintf(random, sizeof random, "%08x", static_cast<unsigned>(random_()));
        std::filesystem::path temporary = target;
        temporary += writer + random;
        temporary += kTemporarySuffix;
        const auto file = fileSystem_.CreateNew(temporary, permissionsOf);
        if (!file) {
            Fail();
            if (fileSystem_.Exists(temporary)) {
                continue;
            }
            return std::nullopt;
        }
        bool written = write(*file) && file->Flush();
        if (!written) {
            Fail();
        }
        if (!file->Close() && written) {
            written = Fail();
        }
        if (!written) {
            fileSystem_.Remove(temporary);
            return std::nullopt;
        }
        return temporary;
    }
    return std::nullopt;
}

void FileReplacement::RemoveStaleTemporaries() {
    const std::uint32_t self = fileSystem_.ProcessId();
    for (const std::filesystem::path& name : fileSystem_.ListFiles(folder_, {kTemporarySuffix})) {
        const std::u16string spelled = name.u16string();
        const auto split = SplitTemporaryName(std::u16string_view(spelled));
        if (split && (split->writer == self || !fileSystem_.IsProcessRunning(split->writer))) {
            fileSystem_.Remove(folder_ / name);
        }
    }
}

void FileReplacement::RemoveTemporaries() {
    for (const Move& move : moves_) {
        fileSystem_.Remove(move.temporary);
    }
    moves_.clear();
}

bool ReplaceFileContents(FileSystem& fileSystem, const std::filesystem::path& target,
                         std::string_view contents) {
    // The constructor may first finish an earlier journal of this folder; if that fails, Add
    // returns false and the target is untouched.
    FileReplacement replacement(fileSystem, target.parent_path());
    return replacement.Add(target, contents) && replacement.Commit();
}

}  // namespace vokabix
