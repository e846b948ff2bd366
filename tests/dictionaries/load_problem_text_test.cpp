/*
 * Checks the lines that tell a user what a dictionary folder's load could not read. Each test
 * builds a folder, loads a DictionarySet from it and compares the lines made from that set, so the
 * reasons must survive in the set after the load ends. Most failures are staged in a fake file
 * system that refuses chosen paths. The last test uses real files, to show that the system's own
 * reason travels the same way.
 */
#include "dictionaries/load_problem_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "files/file_system.h"
#include "files/file_system_common.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

using Lines = std::vector<std::string>;

// The shared tail of both .cfg messages, too large and unreadable: either way the dictionary falls
// back to the same defaults.
constexpr char kDefaults[] = ": its title, code page and morphology are the defaults";

struct LoadProblemCase {
    // Printed when the case fails, to tell which one it was.
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    // Names from files whose mapping is refused. They exist in the folder, so the load finds them
    // and then fails to read them.
    std::vector<std::string> unreadable;
    // One reason serves all the unreadable files of a case. When it is empty, the expected line
    // has no parentheses at all.
    std::string reason;
    Lines lines;
};

class LoadProblemTextTest : public testing::TestWithParam<LoadProblemCase> {};

TEST_P(LoadProblemTextTest, SaysWhatTheLoadCouldNotReadAndWhy) {
    const LoadProblemCase& test = GetParam();
    const std::filesystem::path folder = "/dicts";
    FakeFileSystem files;
    for (const auto& [name, contents] : test.files) {
        files.files[folder / name] = contents;
    }
    for (const std::string& name : test.unreadable) {
        files.unmappable.insert(folder / name);
    }
    files.failureText = test.reason;
    DictionarySet set;
    set.Load(folder, files, nullptr);
    EXPECT_EQ(LoadProblemLines(set), test.lines) << test.what;
}

// Lines follow the order of the dictionaries, and a dictionary's own file comes before its .cfg.
// In the last case b therefore gives two lines before d gives one: a failed .dic does not hide a
// failed .cfg. The size case fills the .cfg with exactly kMaxConfigBytes spaces, which shows that
// the limit itself is already too large.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadProblemTextTest,
    testing::Values(
        LoadProblemCase{"all read, an empty file and an empty .cfg included",
                        {{"a.dic", "w=1\r\n"}, {"a.cfg", ""}, {"c.dic", ""}},
                        {},
                        "Permission denied",
                        {}},
        LoadProblemCase{"an unreadable file, with the system's reason",
                        {{"a.dic", "w=1\r\n"}, {"b.dic", "w=2\r\n"}},
                        {"b.dic"},
                        "Permission denied",
                        {"b: the file could not be read (Permission denied); it is left out"}},
        LoadProblemCase{"an unreadable file, the system saying nothing",
                        {{"b.dic", "w=2\r\n"}},
                        {"b.dic"},
                        "",
                        {"b: the file could not be read; it is left out"}},
        LoadProblemCase{"an unreadable order file, with the system's reason",
                        {{"a.dic", "w=1\r\n"}, {"order", "a.dic\r\n"}},
                        {"order"},
                        "Permission denied",
                        {"order: the file could not be read (Permission denied); the dictionaries "
                         "keep the folder's order and the file is kept as it is"}},
        LoadProblemCase{"a .cfg over the size of one",
                        {{"b.dic", "w=2\r\n"}, {"b.cfg", std::string(kMaxConfigBytes, ' ')}},
                        {},
                        "Permission denied",
                        {std::string("b: its .cfg is 64 KB or more and is not read") + kDefaults}},
        LoadProblemCase{
            "an unreadable file and .cfg, then the next dictionary",
            {{"b.dic", "w=2\r\n"}, {"b.cfg", "x"}, {"d.dic", "w=4\r\n"}},
            {"b.cfg", "b.dic", "d.dic"},
            "Input/output error",
            {"b: the file could not be read (Input/output error); it is left out",
             std::string("b: its .cfg could not be read (Input/output error)") + kDefaults,
             "d: the file could not be read (Input/output error); it is left out"}}));

// A journal that names another dictionary as a temporary was planted: set aside, and said
// first (its new name holds a random part).
TEST(LoadProblemJournalTest, AJournalSetAsideIsSaidFirst) {
    FakeFileSystem files;
    files.files["/dicts/a.dic"] = "w=1\r\n";
    files.files["/dicts/b.dic"] = "w=2\r\n";
    // The length is given because the text holds zero bytes, and without it the string would end
    // after the first a.dic. It counts 16 bytes for the heading line, 6 for each name with its
    // zero and 4 for the end line, 32 in all.
    files.files["/dicts/vokabix.journal"] = std::string("vokabix journal\na.dic\0b.dic\0end\n", 32);
    // A second, ordinary failure is needed to show that the journal's line comes first.
    files.unmappable.insert("/dicts/b.dic");
    DictionarySet set;
    set.Load("/dicts", files, nullptr);
    const Lines lines = LoadProblemLines(set);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("vokabix.journal would move \"a.dic\" over \"b.dic\""),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("it was not followed and is now vokabix.journal."), std::string::npos)
        << lines[0];
    EXPECT_EQ(lines[1], "b: the file could not be read; it is left out");
}

// The file system's words reach the line: a file of 4 GB and more is never mapped.
TEST(LoadProblemRealFilesTest, AFileOverTheMappingLimitSaysSo) {
    TempFolder folder;
    std::ofstream(folder.path() / "a.dic", std::ios::binary) << "w=1\r\n";
    // The stream is a temporary, closed at the end of the statement, so the bytes are on file
    // before the resize below.
    std::ofstream(folder.path() / "huge.dic", std::ios::binary) << "w=1\r\n";
    std::error_code error;
    // One byte over the limit is enough. The error code overload does not throw on failure, so a
    // file system that cannot hold such a file skips the test instead of failing it.
    std::filesystem::resize_file(folder.path() / "huge.dic", kMaxMappableSize + 1, error);
    if (error) {
        GTEST_SKIP() << "the file system cannot hold a sparse 4 GiB file";
    }
    DictionarySet set;
    set.Load(folder.path(), RealFileSystem(), nullptr);
    // A later read that succeeds does not take the reason away.
    EXPECT_NE(RealFileSystem().MapReadOnly(folder.path() / "a.dic"), nullptr);
    const std::string begin = "huge: the file could not be read (";
    const std::string end = "); it is left out";
    const Lines lines = LoadProblemLines(set);
    // A single line also proves that a.dic, beside the huge file, was read without complaint.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], begin + kOverMappingLimitText + end);
}

}  // namespace
}  // namespace vokabix
