/*
 * Keeps a list of study entries in memory and in a text file, one record per line. The constructor
 * loads the file through ReadStudyFile. Add and Remove change the list first, then have Save
 * rewrite the whole file, and undo the change when the write fails.
 */
#include "presentation/study_list.h"

#include <algorithm>
#include <string_view>

#include "files/file_replacement.h"

namespace vokabix {
namespace {

constexpr std::size_t kMaxListBytes = 64 * 1024 * 1024;

}  // namespace

StudyFile ReadStudyFile(FileSystem& files, const std::filesystem::path& file) {
    StudyFile read;
    const std::optional<std::string> contents = files.ReadSmallFile(file, kMaxListBytes);
    if (!contents) {
        return read;
    }
    std::string_view rest = *contents;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Without a final newline the last line takes all that is left, and the empty rest ends
        // the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            // Blank lines are kept nowhere, so the next Save drops them.
            continue;
        }
        if (std::optional<StudyEntry> entry = ParseStudyRecord(line)) {
            read.entries.push_back(std::move(*entry));
        } else {
            read.unreadLines.emplace_back(line);
        }
    }
    return read;
}

StudyList::StudyList(FileSystem& files, std::filesystem::path file, Clock now)
    : files_(files), file_(std::move(file)), now_(std::move(now)) {
    StudyFile read = ReadStudyFile(files_, file_);
    entries_ = std::move(read.entries);
    unreadLines_ = std::move(read.unreadLines);
}

StudyAddition StudyList::Add(StudyEntry entry) {
    // Form, translation and program do not count; the same headword from another sentence is a new
    // entry.
    const bool listed = std::any_of(entries_.begin(), entries_.end(), [&](const StudyEntry& e) {
        return e.headword == entry.headword && e.sentence == entry.sentence;
    });
    if (listed) {
        return StudyAddition::AlreadyListed;
    }
    entry.added = now_();
    entries_.push_back(std::move(entry));
    if (!Save()) {
        entries_.pop_back();
        return StudyAddition::NotSaved;
    }
    return StudyAddition::Added;
}

bool StudyList::Remove(std::size_t index) {
    if (index >= entries_.size()) {
        return false;
    }
    StudyEntry removed = std::move(entries_[index]);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    if (!Save()) {
        // Back at its old index, so that the order of the list is as before the call.
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), std::move(removed));
        return false;
    }
    return true;
}

bool StudyList::Save() {
    std::string contents;
    // Unread lines go out first and unescaped, so after a save they stand before the records,
    // wherever they were.
    for (const std::string& line : unreadLines_) {
        contents += line + "\r\n";
    }
    for (const StudyEntry& entry : entries_) {
        contents += FormatStudyRecord(entry) + "\r\n";
    }
    if (!ReplaceFileContents(files_, file_, contents)) {
        failureText_ = files_.LastFailureText();
        return false;
    }
    failureText_.clear();
    return true;
}

}  // namespace vokabix
