#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "presentation/study_record.h"

namespace vokabix {

// "StudyList.txt": the words kept from tips, one record a line.
inline constexpr char16_t kStudyListFileName[] = u"StudyList.txt";

// The list file as read: its records, and the lines that are not records, in order.
struct StudyFile {
    std::vector<StudyEntry> entries;
    std::vector<std::string> unreadLines;
};

// An empty list when the file is missing or cannot be read.
StudyFile ReadStudyFile(FileSystem& files, const std::filesystem::path& file);

enum class StudyAddition { Added, AlreadyListed, NotSaved };

// The study list and its file. Every change rewrites the file by one rename, so that a
// kill leaves the old list or the new one. Lines it cannot read are kept as they are.
class StudyList {
public:
    // The local time as "YYYY-MM-DD HH:MM".
    using Clock = std::function<std::string()>;

    StudyList(FileSystem& files, std::filesystem::path file, Clock now);

    // Stamps the entry with the time; an entry of the same headword and sentence is not
    // listed twice. On a failed write the list stays as it was.
    StudyAddition Add(StudyEntry entry);
    // False when the file could not be written; the entry then stays.
    bool Remove(std::size_t index);
    const std::vector<StudyEntry>& Entries() const { return entries_; }
    const std::filesystem::path& File() const { return file_; }
    // The system's words for the last write that failed; empty when it gave none.
    const std::string& FailureText() const { return failureText_; }

private:
    bool Save();

    FileSystem& files_;
    std::filesystem::path file_;
    Clock now_;
    std::vector<std::string> unreadLines_;
    std::vector<StudyEntry> entries_;
    std::string failureText_;
};

}  // namespace vokabix
