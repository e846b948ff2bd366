#include "files/file_replacement.h"

#include <cstdio>
#include <string>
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
// relative to it. Templates, so that only the branch of this system is compiled.
template <class Path>
std::string SpellingOf(const Path& path) {
    if constexpr (std::is_same_v<typename Path::value_type, char>) {
        return path.native();
    } else {
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }
}

template <class Path>
Path FromSpelling(std::string_view spelling) {
    if constexpr (std::is_same_v<typename Path::value_type, char>) {
        return Path(std::string(spelling));
    } else {
        return Path(std::u8string(spelling.begin(), spelling.end()));
    }
}

std::string JournalName(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return SpellingOf(path.parent_path() == folder ? path.filename() : path);
}

std::filesystem::path FromJournalName(std::string_view name, const std::filesystem::path& folder) {
    const auto path = FromSpelling<std::filesystem::path>(name);
    return path.is_absolute() ? path : folder / path;
}

struct JournalMove {
    std::filesystem::path temporary;
    std::filesystem::path target;
};

std::optional<std::vector<JournalMove>> ParseJournal(std::string_view text,
                                                     const std::filesystem::path& folder) {
    if (!text.starts_with(kJournalHeader) || !text.ends_with(kJournalEnd) ||
        text.size() < kJournalHeader.size() + kJournalEnd.size()) {
        return std::nullopt;
    }
    text = text.substr(kJournalHeader.size(),
                       text.size() - kJournalHeader.size() - kJournalEnd.size());
    std::vector<JournalMove> moves;
    while (!text.empty()) {
        const std::size_t first = text.find('\0');
        const std::size_t second =
            first == std::string_view::npos ? first : text.find('\0', first + 1);
        if (second == std::string_view::npos || first == 0 || second == first + 1) {
            return std::nullopt;
        }
        moves.push_back({FromJournalName(text.substr(0, first), folder),
                         FromJournalName(text.substr(first + 1, second - first - 1), folder)});
        text.remove_prefix(second + 1);
    }
    return moves;
}

// The process id in TARGET.PID-RANDOM.vxtmp, or none for a name not made so.
std::optional<std::uint32_t> WriterOf(std::u16string_view name) {
    const std::u16string_view suffix(kTemporarySuffix);
    if (name.size() <= suffix.size()) {
        return std::nullopt;
    }
    name.remove_suffix(suffix.size());
    const std::size_t dot = name.rfind(u'.');
    const std::size_t dash = name.rfind(u'-');
    if (dot == std::u16string_view::npos || dash == std::u16string_view::npos || dash <= dot + 1) {
        return std::nullopt;
    }
    std::uint64_t id = 0;
    for (const char16_t unit : name.substr(dot + 1, dash - dot - 1)) {
        if (unit < u'0' || unit > u'9' || id > 0xFFFFFFFFu) {
            return std::nullopt;
        }
        id = id * 10 + static_cast<std::uint64_t>(unit - u'0');
    }
    return id <= 0xFFFFFFFFu ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(id))
                             : std::nullopt;
}

}  // namespace

bool FinishInterruptedReplacement(FileSystem& fileSystem, const std::filesystem::path& folder) {
    const std::filesystem::path journal = JournalPath(folder);
    if (!fileSystem.Exists(journal)) {
        return true;
    }
    const auto text = fileSystem.ReadSmallFile(journal, kMaxJournalBytes);
    // A journal is renamed into place only once complete: anything else there is not one.
    const auto moves = text ? ParseJournal(*text, folder) : std::nullopt;
    if (moves) {
        for (const JournalMove& move : *moves) {
            if (fileSystem.Exists(move.temporary) &&
                !fileSystem.Rename(move.temporary, move.target)) {
                return false;
            }
        }
    }
    return fileSystem.Remove(journal);
}

FileReplacement::FileReplacement(FileSystem& fileSystem, std::filesystem::path folder)
    : fileSystem_(fileSystem), folder_(std::move(folder)), random_(std::random_device{}()) {
    blocked_ = !FinishInterruptedReplacement(fileSystem_, folder_);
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
    // Writers before unique names used NAME.new; one that a killed run left goes now.
    std::filesystem::path fixedName = target;
    fixedName += ".new";
    if (fileSystem_.Exists(fixedName)) {
        fileSystem_.Remove(fixedName);
    }
    const auto temporary = WriteTemporary(*resolved, write);
    if (!temporary) {
        return false;
    }
    moves_.push_back({*temporary, *resolved});
    return true;
}

bool FileReplacement::Commit() {
    if (blocked_ || moves_.empty()) {
        failure_ = blocked_ ? FileFailure::Other : FileFailure::None;
        return !blocked_;
    }
    if (moves_.size() == 1) {
        if (!fileSystem_.Rename(moves_.front().temporary, moves_.front().target)) {
            return Fail();
        }
        moves_.clear();
        return true;
    }
    std::string journal(kJournalHeader);
    for (const Move& move : moves_) {
        journal += JournalName(move.temporary, folder_);
        journal += '\0';
        journal += JournalName(move.target, folder_);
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
    for (std::size_t i = 0; i < moves_.size(); ++i) {
        if (fileSystem_.Rename(moves_[i].temporary, moves_[i].target)) {
            continue;
        }
        Fail();
        // Nothing moved yet: withdrawing the journal leaves everything old.
        if (i > 0 || !fileSystem_.Remove(journalPath)) {
            moves_.clear();
        }
        return false;
    }
    moves_.clear();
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
        const auto writer = WriterOf(name.u16string());
        if (writer && (*writer == self || !fileSystem_.IsProcessRunning(*writer))) {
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
    FileReplacement replacement(fileSystem, target.parent_path());
    return replacement.Add(target, contents) && replacement.Commit();
}

}  // namespace vokabix
