/*
 * Checks the file that WordLog appends looked-up words to, its encoding and its behaviour when
 * writing fails. Most tests use the real file system in a temporary folder and read the bytes
 * back; the failure test uses a recording fake instead.
 */
#include "presentation/word_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "presentation_fakes.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WordLog, AppendsWindows1251LinesEndedByCrLf) {
    TempFolder folder;
    WordLog log(RealFileSystem(), folder.path());
    log.AppendToWordLog(u"turn");
    log.AppendToWordLog(u"Ёж");
    log.AppendToWordLog(u"turn");
    // In code page 1251 Ё is A8 and ж is E6, one byte each. The repeated "turn" is written again,
    // and each call adds to the end of the file.
    EXPECT_EQ(ReadAll(folder.path() / "WordsLog.txt"), "turn\r\n\xA8\xE6\r\nturn\r\n");
}

TEST(WordLog, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    TempFolder folder;
    WordLog log(RealFileSystem(), folder.path());
    log.AppendToWordLog(u"naïve 日本");
    // One question mark per character: ï gives one and the two Japanese characters give two.
    EXPECT_EQ(ReadAll(folder.path() / "WordsLog.txt"), "na?ve ??\r\n");
}

TEST(WordLog, FailedWriteIsSilent) {
    AppendRecordingFileSystem files;
    files.appendSucceeds = false;
    WordLog log(files, "/read-only");
    log.AppendToWordLog(u"word");
    log.AppendToWordLog(u"next");
    // The second word is still attempted after the first append reported failure, so one error
    // does not switch the log off.
    ASSERT_EQ(files.appended.size(), 2u);
    EXPECT_EQ(files.appended[1].second, "next\r\n");
}

TEST(WordLog, MissingFolderWritesNothingAndDoesNotThrow) {
    TempFolder folder;
    WordLog log(RealFileSystem(), folder.path() / "missing");
    EXPECT_NO_THROW(log.AppendToWordLog(u"word"));
    // The folder is not created on demand either.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing" / "WordsLog.txt"));
}

}  // namespace
}  // namespace vokabix
