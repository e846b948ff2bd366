/*
 * Runs the dictionary tool as a separate process and checks exit status, printed text and the
 * files left in the Dicts folder. The fixture writes a source into a temporary folder, Dict() runs
 * one command against the Dicts folder inside it, and the test reads the result back. Status 0
 * stands for success, 2 for bad arguments and 3 for a command that was understood but could not be
 * done. The reverse tests first import a dictionary with the same tool, so they depend on import
 * working.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "temp_folder.h"
#include "text/code_page.h"
#include "tools/tool_process.h"

namespace vokabix {
namespace {

using ::testing::HasSubstr;

// Puts the mark in front, so it gives a whole UTF-16 .dic; eight-bit files are compared without
// it.
std::string Utf16File(std::u16string_view text) {
    return "\xFF\xFE" + TextToBytes(text, kUtf16CodePage).bytes;
}

// vokabix-dict import and reverse, run as a user runs them.
class ImportCommandTest : public ::testing::Test {
protected:
    // The tests read or list this folder even after a run that writes nothing, so it is there from
    // the start.
    ImportCommandTest() { std::filesystem::create_directories(Dicts()); }

    std::filesystem::path Dicts() const { return temp_.path() / "Dicts"; }
    std::filesystem::path Source(const std::string& name, const std::string& bytes) const {
        WriteBytes(temp_.path() / name, bytes);
        return temp_.path() / name;
    }
    ToolRun Dict(std::vector<std::string> arguments) const {
        // The folder option goes right after the command name, as in "import --dicts <folder>
        // --format tsv". The list must therefore hold at least the command. It is a copy, so the
        // caller's list stays as it was.
        arguments.insert(arguments.begin() + 1, {"--dicts", Dicts().string()});
        return RunProgram(VOKABIX_DICT_TOOL, arguments);
    }

    TempFolder temp_;
};

TEST_F(ImportCommandTest, Import_WritesTheDictionaryAndSaysWhatItDid) {
    // Three lines make one entry: the two "cat" lines merge, and "a=b" is reported and left out
    // without making the run fail. No --name is given, so the dictionary takes the name of the
    // source, "words".
    const auto source = Source("words.tsv", "cat\tкот\ncat\tкошка\na=b\tx\n");
    const ToolRun run = Dict({"import", "--format", "tsv", source.string(), "--title", "Слова",
                              "--morphology", "English"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("imported 1 entries into "));
    EXPECT_THAT(run.out, HasSubstr("merged 1 repeated headwords"));
    EXPECT_THAT(run.out, HasSubstr("\"a=b\" contains \"=\""));
    EXPECT_EQ(ReadBytes(Dicts() / "words.dic"), Utf16File(u"cat=кот\tкошка\r\n"));
    EXPECT_EQ(ReadBytes(Dicts() / "words.cfg"),
              TextToBytes(u"title=Слова\r\nmorphology=English\r\n", 1251).bytes);
}

TEST_F(ImportCommandTest, Import_ReportsCharactersTheCodePageCannotHold) {
    const auto source = Source("words.tsv", "café\tкафе\n");
    // Windows-1251 has no "é", so it becomes "?" and is counted, and the import still succeeds.
    // The name option, not the source, decides that the file is cafe.dic.
    const ToolRun run = Dict(
        {"import", "--format", "tsv", source.string(), "--codepage", "1251", "--name", "cafe"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("replaced 1 characters that code page 1251 cannot hold"));
    EXPECT_EQ(ReadBytes(Dicts() / "cafe.dic"), TextToBytes(u"caf?=кафе\r\n", 1251).bytes);
}

TEST_F(ImportCommandTest, Import_ReplacesAnExistingDictionaryOnlyWithForce) {
    const auto source = Source("words.tsv", "cat\tкот\n");
    WriteBytes(Dicts() / "words.dic", "old=x\r\n");
    const ToolRun refused = Dict({"import", "--format", "tsv", source.string()});
    EXPECT_EQ(refused.status, 3);
    EXPECT_THAT(refused.err, HasSubstr("--force"));
    EXPECT_EQ(ReadBytes(Dicts() / "words.dic"), "old=x\r\n");

    const ToolRun forced = Dict({"import", "--format", "tsv", source.string(), "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(ReadBytes(Dicts() / "words.dic"), Utf16File(u"cat=кот\r\n"));
}

TEST_F(ImportCommandTest, Import_OfABrokenSourceNamesTheLineAndWritesNothing) {
    const auto source = Source("words.tsv", "cat\tкот\ndog\n");
    const ToolRun run = Dict({"import", "--format", "tsv", source.string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_THAT(run.err, HasSubstr("words.tsv: line 2: no TAB"));
    EXPECT_TRUE(FolderState(Dicts()).empty());
}

TEST_F(ImportCommandTest, Commands_RefuseBadArguments) {
    // The source exists and is valid, so an import case can be refused only for its arguments.
    const std::string source = Source("words.tsv", "cat\tкот\n").string();
    // In turn: no format, an unknown format, two sources, a code page, a morphology and a name
    // that are not accepted, then reverse without a name, onto its own source, and from a
    // dictionary that is not there.
    const std::vector<std::vector<std::string>> cases = {
        {"import", source},
        {"import", "--format", "csv", source},
        {"import", "--format", "tsv", source, source},
        {"import", "--format", "tsv", source, "--codepage", "65001"},
        {"import", "--format", "tsv", source, "--morphology", "German"},
        {"import", "--format", "tsv", source, "--name", "a/b"},
        {"reverse", "words"},
        {"reverse", "words", "--name", "words"},
        {"reverse", "absent", "--name", "other"},
    };
    for (const auto& arguments : cases) {
        const ToolRun run = Dict(arguments);
        EXPECT_EQ(run.status, 2) << arguments[1] << " " << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_TRUE(FolderState(Dicts()).empty());
}

TEST_F(ImportCommandTest, Reverse_BuildsTheRussianEnglishDictionary) {
    // The number "1)" is dropped and ";" parts two translations, so "кот" collects both cats and
    // "кошка" one. That makes two entries, in key order with т before ш. Morphology is set to
    // Russian without being asked for.
    const auto source = Source("en-ru.tsv", "cat\t1) кот; кошка\ntomcat\tкот\n");
    ASSERT_EQ(Dict({"import", "--format", "tsv", source.string()}).status, 0);
    const ToolRun run = Dict({"reverse", "en-ru", "--name", "ru-en"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("imported 2 entries into "));
    EXPECT_EQ(ReadBytes(Dicts() / "ru-en.dic"), Utf16File(u"кот=cat, tomcat\r\nкошка=cat\r\n"));
    EXPECT_THAT(ReadBytes(Dicts() / "ru-en.cfg"), HasSubstr("morphology=Russian\r\n"));
}

TEST_F(ImportCommandTest, Reverse_RanksByWordNetsCountsAndNeedsThem) {
    const auto source = Source("en-ru.tsv", "cat\tкот\ntomcat\tкот\n");
    ASSERT_EQ(Dict({"import", "--format", "tsv", source.string()}).status, 0);
    // The option takes the folder that holds cntlist.rev, hence the parent path. "tomcat" has a
    // count of 4 and "cat" has none, which turns the order "cat, tomcat" of the test above around.
    const auto wordnet = Source("cntlist.rev", "tomcat%1:05:00:: 1 4\n").parent_path();
    ToolRun run = Dict({"reverse", "en-ru", "--name", "ru-en", "--wordnet", wordnet.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(Dicts() / "ru-en.dic"), Utf16File(u"кот=tomcat, cat\r\n"));
    // A new name is used because ru-en already exists and would be refused with the same status 3,
    // hiding the missing counts.
    run = Dict({"reverse", "en-ru", "--name", "ru-en2", "--wordnet", (wordnet / "none").string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_THAT(run.err, HasSubstr("cntlist.rev"));
    EXPECT_FALSE(std::filesystem::exists(Dicts() / "ru-en2.dic"));
}

}  // namespace
}  // namespace vokabix
