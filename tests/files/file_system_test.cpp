/*
 * Runs the real file system implementation against files on disk: mapping, small reads, listing,
 * creating, renaming, appending and whole-file replacement. The fixture prepares and checks
 * contents through standard streams, so a fault in the tested calls cannot hide itself in the
 * setup. The text of the last failure is kept between calls, which makes the order of calls matter
 * wherever it is checked. Cases that need symbolic links, permissions or a fifo are compiled only
 * outside Windows.
 */
#include "files/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "files/file_replacement.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vokabix {
namespace {

// GoogleTest builds a new fixture for each test, so tests do not share folder_ and may reuse names
// such as a.dic.
class FileSystemTest : public ::testing::Test {
protected:
    void Write(const std::filesystem::path& name, const std::string& contents) {
        // Binary mode keeps "\r\n" as given on Windows too. The unnamed stream closes at the end
        // of the statement, so the contents are written out before the caller goes on.
        std::ofstream(folder_.path() / name, std::ios::binary) << contents;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::string Read(const std::filesystem::path& name) {
        std::ifstream in(folder_.path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder_;
    FileSystem& fs_ = RealFileSystem();
};

TEST_F(FileSystemTest, MapReadOnly_GivesTheWholeFile) {
    Write("a.dic", "x=y\r\n");
    const auto mapped = fs_.MapReadOnly(folder_.path() / "a.dic");
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->Bytes(), "x=y\r\n");
}

// Forgotten pages are only given back: reading them again brings the same bytes from the
// file, for part of it, past a page's end and past the file's.
TEST_F(FileSystemTest, MapReadOnly_ReadsForgottenBytesAgainFromTheFile) {
    std::string contents;
    // The number makes each line different, so bytes brought back from a wrong place would show.
    // The loop stops at 200003 bytes, after w23456.
    for (int i = 0; contents.size() < 200000; ++i) {
        contents += "w" + std::to_string(i) + "\tt\n";
    }
    Write("a.tsv", contents);
    const auto mapped = fs_.MapReadOnly(folder_.path() / "a.tsv");
    ASSERT_NE(mapped, nullptr);
    // Comparing everything first touches every page, so that Forget has loaded pages to give back.
    ASSERT_EQ(mapped->Bytes(), contents);
    // With 4 KiB pages, 70001 ends 369 bytes into the 18th page, and 205003 lies beyond the last
    // page, which ends at 200704.
    for (const std::size_t forgotten : {std::size_t{70001}, contents.size() + 5000}) {
        mapped->Forget(forgotten);
        EXPECT_EQ(mapped->Bytes(), contents) << forgotten;
    }
}

// A failed create or rename says why in the system's words; the next that succeeds
// forgets it, and a failed clean-up does not replace it.
TEST_F(FileSystemTest, LastFailureText_SaysWhyTheLastWriteFailed) {
    EXPECT_EQ(fs_.CreateNew(folder_.path() / "missing" / "a.dic", {}), nullptr);
    const std::string missing = fs_.LastFailureText();
#ifndef _WIN32
    EXPECT_EQ(missing, std::strerror(ENOENT));
#endif
    EXPECT_FALSE(missing.empty());
    EXPECT_FALSE(fs_.Remove(folder_.path() / "missing" / "b.dic"));
    EXPECT_EQ(fs_.LastFailureText(), missing);
    Write("a.dic", "x");
    // The source exists here, so it is the missing target folder that makes the rename fail.
    EXPECT_FALSE(fs_.Rename(folder_.path() / "a.dic", folder_.path() / "missing" / "a.dic"));
    EXPECT_EQ(fs_.LastFailureText(), missing);
    EXPECT_NE(fs_.CreateNew(folder_.path() / "b.dic", {}), nullptr);
    EXPECT_EQ(fs_.LastFailureText(), "");
}

TEST_F(FileSystemTest, MapReadOnly_GivesNothingForMissingOrEmptyFiles) {
    Write("empty.dic", "");
    EXPECT_EQ(fs_.MapReadOnly(folder_.path() / "empty.dic"), nullptr);
    EXPECT_EQ(fs_.MapReadOnly(folder_.path() / "missing.dic"), nullptr);
    EXPECT_EQ(fs_.MapReadOnly(folder_.path()), nullptr);
}

TEST_F(FileSystemTest, MapReadOnly_RefusesFilesOfFourGigabytesAndMore) {
    const auto path = folder_.path() / "huge.dic";
    Write("huge.dic", "");
    std::error_code error;
    // resize_file needs an existing file, hence the empty Write before it. The error overload
    // reports a refusal without throwing, so the test can be skipped.
    std::filesystem::resize_file(path, kMaxMappableSize + 1, error);  // sparse: no real disk use
    if (error) {
        GTEST_SKIP() << "the file system cannot hold a sparse 4 GiB file";
    }
    EXPECT_EQ(fs_.MapReadOnly(path), nullptr);
    EXPECT_FALSE(fs_.LastFailureText().empty());
}

TEST_F(FileSystemTest, ReadSmallFile_RefusesFilesAtTheLimit) {
    Write("a.cfg", std::string(10, 'x'));
    // The limit is exclusive: ten bytes are read with a limit of 11 and refused with 10.
    EXPECT_EQ(fs_.ReadSmallFile(folder_.path() / "a.cfg", 11), std::string(10, 'x'));
    EXPECT_EQ(fs_.ReadSmallFile(folder_.path() / "a.cfg", 10), std::nullopt);
    // Reaching the limit leaves no failure text, unlike MapReadOnly's refusal of a huge file.
    EXPECT_EQ(fs_.LastFailureText(), "");
    EXPECT_EQ(fs_.ReadSmallFile(folder_.path() / "none.cfg", 10), std::nullopt);
}

TEST_F(FileSystemTest, ListFiles_MatchesTheSuffixIgnoringCaseAndSkipsFolders) {
    Write("a.dic", "");
    Write("B.DIC", "");
    Write("c.cfg", "");
    Write("x.y.dic", "");
    std::filesystem::create_directory(folder_.path() / "folder.dic");
    auto names = fs_.ListFiles(folder_.path(), {u".dic"});
    // Sorting frees the check from the order of listing; 'B' (0x42) comes before 'a' (0x61).
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::filesystem::path>{"B.DIC", "a.dic", "x.y.dic"}));
    EXPECT_TRUE(fs_.ListFiles(folder_.path() / "missing", {u".dic"}).empty());
}

#ifndef _WIN32
// One pass takes every suffix asked for; a link counts as what it leads to.
TEST_F(FileSystemTest, ListFiles_TakesSeveralSuffixesAndFollowsLinks) {
    Write("a.dic", "");
    Write("a.CFG", "");
    Write("a.ico", "");
    Write("notes.txt", "");
    std::filesystem::create_directory(folder_.path() / "sub.cfg");
    // A relative link target is resolved from the link's own folder, not from the working
    // directory.
    std::filesystem::create_symlink("a.dic", folder_.path() / "link.dic");
    std::filesystem::create_symlink("sub.cfg", folder_.path() / "folder-link.cfg");
    std::filesystem::create_symlink("nowhere", folder_.path() / "dangling.dic");
    auto names = fs_.ListFiles(folder_.path(), {u".dic", u".cfg"});
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::filesystem::path>{"a.CFG", "a.dic", "link.dic"}));
}
#endif

TEST_F(FileSystemTest, ReplaceFileContents_ReplacesAndLeavesNoTemporary) {
    Write("a.dic", "old");
    ASSERT_TRUE(ReplaceFileContents(fs_, folder_.path() / "a.dic", "new contents"));
    EXPECT_EQ(Read("a.dic"), "new contents");
    EXPECT_EQ(fs_.ListFiles(folder_.path(), {u""}).size(), 1u);
}

TEST_F(FileSystemTest, ReplaceFileContents_FailureKeepsTheOldFileAndLeavesNoTemporary) {
    // A file cannot replace a folder that holds something.
    std::filesystem::create_directories(folder_.path() / "a.dic" / "inside");
    EXPECT_FALSE(ReplaceFileContents(fs_, folder_.path() / "a.dic", "new"));
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "a.dic" / "inside"));
    // The iterator does not descend, so only a.dic counts; a temporary left beside it would make
    // 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

#ifndef _WIN32
TEST_F(FileSystemTest, CreateNew_RefusesEveryExistingNameAndCopiesPermissions) {
    Write("victim.txt", "precious");
    Write("model", "");
    std::filesystem::create_symlink("victim.txt", folder_.path() / "link");
    std::filesystem::create_symlink("nowhere", folder_.path() / "dangling");
    // The dangling link matters because a check that follows links would take that name for free.
    for (const char* name : {"victim.txt", "link", "dangling"}) {
        EXPECT_EQ(fs_.CreateNew(folder_.path() / name, {}), nullptr) << name;
    }
    EXPECT_EQ(Read("victim.txt"), "precious");
    // Owner-only permissions differ from what new files commonly get, so a copy can be told from
    // the default.
    std::filesystem::permissions(folder_.path() / "model", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write);
    auto file = fs_.CreateNew(folder_.path() / "new", folder_.path() / "model");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->Write("x") && file->Flush() && file->Close());
    EXPECT_EQ(std::filesystem::status(folder_.path() / "new").permissions(),
              std::filesystem::status(folder_.path() / "model").permissions());
}

TEST_F(FileSystemTest, ReadersTakeOnlyPlainFiles) {
    // Opening a fifo for reading normally blocks until a writer comes, so a reader that did so
    // would hang here.
    ASSERT_EQ(::mkfifo((folder_.path() / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(fs_.ReadSmallFile(folder_.path() / "fifo", 100), std::nullopt);
    EXPECT_EQ(fs_.MapReadOnly(folder_.path() / "fifo"), nullptr);
    // The suffix is the whole name, so only the kind of file can keep it out of the list.
    EXPECT_TRUE(fs_.ListFiles(folder_.path(), {u"fifo"}).empty());
}
#endif

TEST_F(FileSystemTest, AppendToFile_CreatesThenAppends) {
    ASSERT_TRUE(fs_.AppendToFile(folder_.path() / "log.txt", "one\r\n"));
    ASSERT_TRUE(fs_.AppendToFile(folder_.path() / "log.txt", "two\r\n"));
    EXPECT_EQ(Read("log.txt"), "one\r\ntwo\r\n");
}

}  // namespace
}  // namespace vokabix
