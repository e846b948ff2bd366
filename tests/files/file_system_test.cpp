#include "files/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "temp_folder.h"

namespace vokabix {
namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void Write(const std::filesystem::path& name, const std::string& contents) {
        std::ofstream(folder_.path() / name, std::ios::binary) << contents;
    }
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
    std::filesystem::resize_file(path, kMaxMappableSize + 1, error);  // sparse: no real disk use
    if (error) {
        GTEST_SKIP() << "the file system cannot hold a sparse 4 GiB file";
    }
    EXPECT_EQ(fs_.MapReadOnly(path), nullptr);
}

TEST_F(FileSystemTest, ReadSmallFile_RefusesFilesAtTheLimit) {
    Write("a.cfg", std::string(10, 'x'));
    EXPECT_EQ(fs_.ReadSmallFile(folder_.path() / "a.cfg", 11), std::string(10, 'x'));
    EXPECT_EQ(fs_.ReadSmallFile(folder_.path() / "a.cfg", 10), std::nullopt);
    EXPECT_EQ(fs_.ReadSmallFile(folder_.path() / "none.cfg", 10), std::nullopt);
}

TEST_F(FileSystemTest, ListFiles_MatchesTheSuffixIgnoringCaseAndSkipsFolders) {
    Write("a.dic", "");
    Write("B.DIC", "");
    Write("c.cfg", "");
    Write("x.y.dic", "");
    std::filesystem::create_directory(folder_.path() / "folder.dic");
    auto names = fs_.ListFiles(folder_.path(), u".dic");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::filesystem::path>{"B.DIC", "a.dic", "x.y.dic"}));
    EXPECT_TRUE(fs_.ListFiles(folder_.path() / "missing", u".dic").empty());
}

TEST_F(FileSystemTest, ReplaceFileContents_ReplacesAndLeavesNoTemporary) {
    Write("a.dic", "old");
    ASSERT_TRUE(fs_.ReplaceFileContents(folder_.path() / "a.dic", "new contents"));
    EXPECT_EQ(Read("a.dic"), "new contents");
    EXPECT_EQ(fs_.ListFiles(folder_.path(), u"").size(), 1u);
}

TEST_F(FileSystemTest, ReplaceFileContents_FailureKeepsTheOldFile) {
    Write("a.dic", "old");
    // A folder in the temporary file's place makes the write fail.
    std::filesystem::create_directory(folder_.path() / "a.dic.new");
    EXPECT_FALSE(fs_.ReplaceFileContents(folder_.path() / "a.dic", "new"));
    EXPECT_EQ(Read("a.dic"), "old");
}

TEST_F(FileSystemTest, AppendToFile_CreatesThenAppends) {
    ASSERT_TRUE(fs_.AppendToFile(folder_.path() / "log.txt", "one\r\n"));
    ASSERT_TRUE(fs_.AppendToFile(folder_.path() / "log.txt", "two\r\n"));
    EXPECT_EQ(Read("log.txt"), "one\r\ntwo\r\n");
}

}  // namespace
}  // namespace vokabix
