#pragma once

#include <filesystem>
#include <string_view>

#include "files/file_system.h"

namespace vokabix {

// "WordsLog.txt" in the program folder: one looked-up word a line, in the Windows-1251
// code page with characters it lacks as "?", ended by CR LF.
class WordLog {
public:
    WordLog(FileSystem& files, const std::filesystem::path& programFolder);

    // Opens, appends and closes the file for every word; failures are silent.
    void AppendToWordLog(std::u16string_view word);

private:
    FileSystem& files_;
    std::filesystem::path path_;
};

}  // namespace vokabix
