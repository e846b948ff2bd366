/*
 * Appends looked-up words to a log file, converting each to bytes and adding the line end first so
 * that both go out in one append.
 */
#include "presentation/word_log.h"

#include <string>

#include "text/code_page.h"

namespace vokabix {

WordLog::WordLog(FileSystem& files, const std::filesystem::path& programFolder)
    : files_(files), path_(programFolder / u"WordsLog.txt") {}

void WordLog::AppendToWordLog(std::u16string_view word) {
    std::string line;
    TextToBytes(word, kThreadCodePage, line);
    line += "\r\n";
    files_.AppendToFile(path_, line);
}

}  // namespace vokabix
