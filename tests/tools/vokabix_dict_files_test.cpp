/*
 * Drives the dictionary tool over folders that hold symbolic links, FIFOs, a folder in place of a
 * file, odd names and ambiguous bytes, then checks what is left on disk. A test plants its files
 * in the fixture folder, runs commands, and reads back either the files or a line of the listing.
 * Import and listing go through two helpers that return plain strings to match on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tool_fixture.h"

namespace vokabix {
namespace {

using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

// Hostile or unusual folder contents, through the tool as a user runs it.
class VokabixDictFiles : public ToolTest {
protected:
    // Runs the listing afresh on each call. The closing quote in the prefix keeps z from matching
    // a longer name that begins with z.
    std::string Record(const std::string& name) const {
        for (const std::string& line : OutputLines(Dict({"list"}).out)) {
            if (line.starts_with("{\"name\":\"" + name + "\"")) {
                return line;
            }
        }
        return "<none>";
    }
    // Joins status and stderr, so comparing with "0 " asserts both success and a silent stderr.
    std::string Import(const std::string& tsv, Lines options) const {
        WriteBytes(Temp() / "x.tsv", tsv);
        Lines arguments{"import",   "--dicts", Dicts().string(),
                        "--format", "tsv",     (Temp() / "x.tsv").string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const ToolRun run = RunProgram(VOKABIX_DICT_TOOL, arguments);
        return std::to_string(run.status) + " " + run.err;
    }
};

// In Windows-1251 the bytes FF FE are "яю": a file that began with them would read as UTF-16.
TEST_F(VokabixDictFiles, EightBitHeadwordBeginningLikeTheMarkSurvivesSaving) {
    Write("z.cfg", "codepage=1251-1251\r\n");
    // The headwords are Яюх and яюх, equal but for case. Lowercase comes first in the usual order,
    // which here would put FF FE at the start of the saved file.
    Write("z.dic", "\xdf\xfe\xf5=\xea\xee\xf2\r\n\xff\xfe\xf5=\xef\xb8\xf1\r\n");
    const std::string dump = Dict({"dump", "z"}).out;
    // The second round starts from the tool's own output, so a file that saved well but read back
    // differently would show.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Dict({"normalize", "z"}).status, 0);
        EXPECT_NE(Read("z.dic").substr(0, 2), "\xff\xfe");
        EXPECT_THAT(Record("z"), HasSubstr("\"entries\":2,\"headwordCodePage\":1251"));
        EXPECT_EQ(Dict({"dump", "z"}).out, dump);
    }
    // With a single entry no other line can go in front of it, so the check is that it reads back
    // as one entry in 1251.
    EXPECT_EQ(Import("яюх\tкот\n", {"--name", "y", "--codepage", "1251"}), "0 ");
    EXPECT_THAT(Record("y"), HasSubstr("\"entries\":1,\"headwordCodePage\":1251"));
}

TEST_F(VokabixDictFiles, PlantedTemporaryLinkIsNeverWrittenThrough) {
    WriteBytes(Temp() / "victim.txt", "precious\n");
    Write("a.dic", "b=2\r\na=1\r\n");
    // The link names are those of the files to be saved plus .new. A save that simply opened such
    // a name would follow the link and overwrite victim.txt.
    std::filesystem::create_symlink("../victim.txt", Dicts() / "a.dic.new");
    std::filesystem::create_symlink("../victim.txt", Dicts() / "words.dic.new");
    std::filesystem::create_symlink("../victim.txt", Dicts() / "words.cfg.new");
    EXPECT_EQ(Dict({"normalize", "a"}).status, 0);
    EXPECT_EQ(Import("cat\tкот\n", {"--name", "words", "--force"}), "0 ");
    EXPECT_EQ(ReadBytes(Temp() / "victim.txt"), "precious\n");
    // Moving the planted link into place would also leave victim.txt intact, but a.dic would then
    // be a link.
    EXPECT_FALSE(std::filesystem::is_symlink(Dicts() / "a.dic"));
    EXPECT_EQ(Read("a.dic"), "a=1\r\nb=2\r\n");
    EXPECT_THAT(Record("words"), HasSubstr("\"entries\":1"));
}

// A folder in the .cfg's place is found before anything is replaced.
TEST_F(VokabixDictFiles, ImportThatCannotReplaceEveryFileReplacesNone) {
    Write("words.dic", "old=x\r\n");
    std::filesystem::create_directories(Dicts() / "words.cfg" / "inside");
    EXPECT_THAT(Import("cat\tкот\n", {"--name", "words", "--force"}), HasSubstr("3 "));
    EXPECT_EQ(Read("words.dic"), "old=x\r\n");
    // The two items are words.dic and the folder words.cfg, so no temporary file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dicts()), {}), 2);
}

TEST_F(VokabixDictFiles, SavingKeepsTheFilesPermissions) {
    Write("a.dic", "b=2\r\na=1\r\n");
    Write("words.dic", "old=x\r\n");
    Write("words.cfg", "title=Old\r\n");
    // A newly created file would get the default mode, commonly 0644, so 0600 shows whether the
    // old mode was carried over.
    for (const char* name : {"a.dic", "words.dic", "words.cfg"}) {
        ::chmod((Dicts() / name).c_str(), 0600);
    }
    ASSERT_EQ(Dict({"normalize", "a"}).status, 0);
    ASSERT_EQ(Import("cat\tкот\n", {"--name", "words", "--force"}), "0 ");
    for (const char* name : {"a.dic", "words.dic", "words.cfg"}) {
        struct stat info {};
        ASSERT_EQ(::stat((Dicts() / name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

// An editor's choice: the link stays a link and the file it leads to gets the new contents.
TEST_F(VokabixDictFiles, DictionaryThatIsALinkIsWrittenThroughToItsFile) {
    std::filesystem::create_directory(Temp() / "store");
    WriteBytes(Temp() / "store" / "a.dic", "b=2\r\na=1\r\n");
    std::filesystem::create_symlink("../store/a.dic", Dicts() / "a.dic");
    ASSERT_EQ(Dict({"normalize", "a"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(Dicts() / "a.dic"));
    EXPECT_EQ(ReadBytes(Temp() / "store" / "a.dic"), "a=1\r\nb=2\r\n");
    // A count of one means that no temporary file was left beside the link's target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Temp() / "store"), {}), 1);
}

TEST_F(VokabixDictFiles, FileNamesThatAreNotUtf8AreLeftOutWithOneWarning) {
    Write("a.dic", "x=y\r\n");
    // A lone E9 byte is not valid UTF-8. On a file that is no dictionary it causes no warning.
    Write("notes-\xe9.txt", "");
    const ToolRun quiet = Dict({"list"});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(OutputLines(quiet.out).size(), 1u);
    // Two unreadable dictionary names must still give a single line on stderr, and a.dic stays
    // usable.
    Write("b-\xe9.dic", "x=y\r\n");
    Write("c-\xe9.dic", "x=y\r\n");
    const ToolRun warned = Dict({"list"});
    EXPECT_EQ(warned.status, 0) << warned.err;
    EXPECT_EQ(OutputLines(warned.out).size(), 1u);
    EXPECT_EQ(OutputLines(warned.err).size(), 1u) << warned.err;
    EXPECT_EQ(Dict({"dump", "a"}).status, 0);
    EXPECT_EQ(Dict({"normalize", "a"}).status, 0);
}

// Opening a FIFO for reading would wait for a writer forever.
TEST_F(VokabixDictFiles, FifoInPlaceOfAFileIsNoFile) {
    Write("a.dic", "x=y\r\n");
    ASSERT_EQ(::mkfifo((Dicts() / "a.cfg").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((Dicts() / "order").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((Dicts() / "b.dic").c_str(), 0600), 0);
    const ToolRun run = Dict({"list"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The one record is a.dic, listed although its .cfg and the order file are FIFOs; b.dic is
    // left out.
    EXPECT_EQ(OutputLines(run.out).size(), 1u);
}

TEST_F(VokabixDictFiles, FilesAreOpenedByTheirListedNameAndCompanionsFoundIgnoringCase) {
    Write("g02.DIC", "b=2\r\na=1\r\n");
    Write("g02.CFG", "title=Second\r\n");
    Write("G39.dic", "x=y\r\n");
    Write("g39.Cfg", "codepage=1252\r\n");
    EXPECT_THAT(Record("g02"), HasSubstr("\"title\":\"Second\",\"entries\":2"));
    EXPECT_THAT(Record("G39"), HasSubstr("\"entries\":1,\"headwordCodePage\":1252"));
    ASSERT_EQ(Dict({"normalize", "g02"}).status, 0);
    EXPECT_EQ(Read("g02.DIC"), "a=1\r\nb=2\r\n");
    // On a file system that tells case apart, saving under a lowercased name would leave a second
    // file beside g02.DIC.
    EXPECT_FALSE(std::filesystem::exists(Dicts() / "g02.dic"));
}

}  // namespace
}  // namespace vokabix
