/*
 * Runs the dictionary tool as a separate process on a temporary folder and checks its exit status,
 * its two output streams and the files it leaves behind. A test first lays down its input with
 * CopySamples or Write, then calls Dict, or RunProgram where the exact arguments matter, and
 * compares the ToolRun with literal text. The list and dump commands are held to reading only,
 * while normalize may rewrite just the file it is asked for. The expected strings repeat what the
 * sample dictionaries contain, so a changed sample entry means changed counts and records here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tool_fixture.h"

namespace vokabix {
namespace {

using Lines = std::vector<std::string>;

// The raw string keeps \n as the two characters of a JSON escape, so the record stays on one
// output line. The entry count appears twice, as a number and in the Russian sentence, where the
// noun depends on it: 577 takes "статей", 533 below takes "статьи" and 1 takes "статью".
const std::string kEnRuRecord =
    R"({"name":"en-ru","title":"Англо-русский словарь","entries":577,"headwordCodePage":1251,)"
    R"("translationCodePage":0,"morphology":"English","info":"<b>Англо-русский словарь</b>\n)"
    R"(Содержит 577 статей<br>Источник: Составлен авторами Vokabix<br>Описание: Самые )"
    R"(употребительные английские слова и выражения"})";
const std::string kRuEnRecord =
    R"({"name":"ru-en","title":"Русско-английский словарь","entries":533,)"
    R"("headwordCodePage":-1,"translationCodePage":-1,"morphology":"Russian",)"
    R"("info":"<b>Русско-английский словарь</b>\nСодержит 533 статьи<br>Источник: )"
    R"(Составлен авторами Vokabix<br>Описание: Самые употребительные русские слова и )"
    R"(выражения"})";

// Puts the mark FF FE first and then each unit with its low byte first, so "к" (U+043A) becomes 3A
// 04. Units are not checked for pairing, which lets a test write half a surrogate pair to disk.
std::string Utf16File(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

class VokabixDict : public ToolTest {};

TEST_F(VokabixDict, List_GivesOneRecordPerDictionaryInSetOrder) {
    CopySamples();
    // The order file reverses the alphabetical order, so output merely sorted by name would fail.
    Write("order", "ru-en.dic\r\nen-ru.dic\r\n");
    const auto run = Dict({"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(OutputLines(run.out), (Lines{kRuEnRecord, kEnRuRecord}));
}

TEST_F(VokabixDict, List_NamesDictionariesAsTheOrderFileSpellsThem) {
    // Neither file has a .cfg, so each title falls back to the name. B.DIC matches b.dic despite
    // the case and gives the record its spelling "B"; a.dic is missing from the order file, so it
    // follows under its own name, listed although it holds no entries.
    Write("b.dic", "x=y\r\n");
    Write("a.dic", "");
    Write("order", "B.DIC\r\n");
    const auto run = Dict({"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(OutputLines(run.out),
              (Lines{R"({"name":"B","title":"B","entries":1,"headwordCodePage":0,)"
                     R"("translationCodePage":0,"morphology":null,)"
                     R"("info":"<b>B</b>\nСодержит 1 статью"})",
                     R"({"name":"a","title":"a","entries":0,"headwordCodePage":0,)"
                     R"("translationCodePage":0,"morphology":null,)"
                     R"("info":"<b>a</b>\nСодержит 0 статей"})"}));
}

TEST_F(VokabixDict, List_OfAnEmptyFolderPrintsNothing) {
    // An empty set is a success, not an error, and prints not even a blank line.
    const auto run = Dict({"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST_F(VokabixDict, Dump_GivesEntriesInIndexOrder) {
    // Eight lines give seven records: the second b is dropped and the first one kept. Spellings
    // that differ only in case stay apart, lower case first (apple, Apple, APPLE), and a prefix
    // comes before the longer word (ab, abc). A tab separates translations, and nothing after the
    // "=" gives an empty array. LF and CRLF are mixed on purpose.
    Write("mixed.dic", "b=2\nApple=x\r\napple=y\nAPPLE=z\nab=1\nabc=3\tthree\nword=\nb=again\n");
    const auto run = Dict({"dump", "mixed"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(OutputLines(run.out), (Lines{
                                        R"({"headword":"ab","translation":["1"]})",
                                        R"({"headword":"abc","translation":["3","three"]})",
                                        R"({"headword":"apple","translation":["y"]})",
                                        R"({"headword":"Apple","translation":["x"]})",
                                        R"({"headword":"APPLE","translation":["z"]})",
                                        R"({"headword":"b","translation":["2"]})",
                                        R"({"headword":"word","translation":[]})",
                                    }));
}

TEST_F(VokabixDict, Dump_ReadsBothSampleEncodings) {
    CopySamples();
    const auto english = OutputLines(Dict({"dump", "en-ru"}).out);
    // ASSERT ends the test on a wrong count, because front() on an empty vector would be
    // undefined.
    ASSERT_EQ(english.size(), 577u);
    EXPECT_EQ(english.front(),
              R"({"headword":"about","translation":["о, об","около, примерно","вокруг"]})");
    // The delimiter j is needed because the text holds a parenthesis followed by a quote, which
    // would end a plain raw string early.
    const std::string may =
        R"j({"headword":"may","translation":["мочь (иметь разрешение)","может быть"]})j";
    const std::string capitalMay = R"({"headword":"May","translation":["май"]})";
    const std::string turnOff =
        R"j({"headword":"turn off","translation":["выключать","сворачивать (с дороги)"]})j";
    const auto mayLower = std::ranges::find(english, may);
    ASSERT_NE(mayLower, english.end());
    EXPECT_EQ(*(mayLower + 1), capitalMay);
    EXPECT_NE(std::ranges::find(english, turnOff), english.end());

    const auto russian = OutputLines(Dict({"dump", "ru-en"}).out);
    ASSERT_EQ(russian.size(), 533u);
    EXPECT_EQ(russian.front(), R"({"headword":"автобус","translation":["bus"]})");
    EXPECT_NE(std::ranges::find(russian, R"({"headword":"стол","translation":["table","desk"]})"),
              russian.end());
}

TEST_F(VokabixDict, Dump_EscapesControlCharactersAndLoneSurrogates) {
    // The literal is split after \x01 because the b that follows is a hex digit and would be read
    // as part of the escape. The tab still separates two translations, and the second consists of
    // quote, q, backslash, quote.
    Write("bytes.dic",
          "a\x01"
          "b=x\x7F\t\"q\\\"\r\n");
    Write("units.dic", Utf16File(u"x\xD800=\xDC00y\r\n"));
    EXPECT_EQ(Dict({"dump", "bytes"}).out,
              R"({"headword":"a\u0001b","translation":["x\u007f","\"q\\\""]})"
              "\n");
    EXPECT_EQ(Dict({"dump", "units"}).out, R"({"headword":"x\ud800","translation":["\udc00y"]})"
                                           "\n");
}

TEST_F(VokabixDict, Dump_MatchesTheNameExactlyBeforeIgnoringCase) {
    // Two names that differ only in case need a file system that tells them apart. "OTHER" has no
    // exact match, so it shows the fallback that ignores case.
    Write("Word.dic", "one=1\r\n");
    Write("word.dic", "two=2\r\n");
    Write("Other.dic", "three=3\r\n");
    EXPECT_EQ(Dict({"dump", "Word"}).out, R"({"headword":"one","translation":["1"]})"
                                          "\n");
    EXPECT_EQ(Dict({"dump", "word"}).out, R"({"headword":"two","translation":["2"]})"
                                          "\n");
    EXPECT_EQ(Dict({"dump", "OTHER"}).out, R"({"headword":"three","translation":["3"]})"
                                           "\n");
}

TEST_F(VokabixDict, Dump_OfAMissingDictionaryIsAnError) {
    CopySamples();
    ExpectUsageError(Dict({"dump", "de-ru"}));
    // Names are given without the extension, so "en-ru.dic" names no dictionary even though that
    // file exists.
    ExpectUsageError(Dict({"normalize", "en-ru.dic"}));
}

TEST_F(VokabixDict, DoubleDashLetsANameBeginWithADash) {
    Write("-odd.dic", "x=y\r\n");
    const auto run = Dict({"dump", "--", "-odd"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, R"({"headword":"x","translation":["y"]})"
                       "\n");
    ExpectUsageError(Dict({"dump", "-odd"}));
}

TEST_F(VokabixDict, BadCommandLinesAreUsageErrors) {
    CopySamples();
    const std::vector<Lines> cases{
        {},
        {"frobnicate"},
        {"list", "en-ru"},
        {"dump"},
        {"dump", "en-ru", "ru-en"},
        {"normalize"},
        {"list", "--verbose"},
        {"list", "--dicts", Dicts().string()},
        {"--", "list", "--dicts"},
    };
    for (const auto& arguments : cases) {
        // Names the argument list in a failure message, since every case fails at the same line.
        SCOPED_TRACE(testing::PrintToString(arguments));
        ExpectUsageError(Dict(arguments));
    }
    // Calls RunProgram directly so that --dicts is the last argument and has no value after it.
    ExpectUsageError(RunProgram(VOKABIX_DICT_TOOL, {"list", "--dicts"}));
    ExpectUsageError(
        RunProgram(VOKABIX_DICT_TOOL, {"list", "--dicts", (Temp() / "none").string()}));
}

TEST_F(VokabixDict, ReadOnlyCommandsWriteNothing) {
    CopySamples();
    // Dump sorts its output, so an unsorted file would show whether the sorted form gets written
    // back.
    Write("unsorted.dic", "b=2\na=1\n");
    const auto before = FolderState(Dicts());
    for (const Lines& arguments : {Lines{"list"}, Lines{"dump", "en-ru"}, Lines{"dump", "RU-EN"},
                                   Lines{"dump", "unsorted"}, Lines{"dump", "missing"}}) {
        // The result is ignored, as the last case names no dictionary; only the state of the
        // folder counts.
        Dict(arguments);
    }
    EXPECT_EQ(FolderState(Dicts()), before);
    EXPECT_FALSE(std::filesystem::exists(Dicts() / "order"));
}

TEST_F(VokabixDict, Normalize_RewritesSortedWithCrLfAndTouchesNothingElse) {
    // An LF ends an entry once its "=" has been seen, as after b=2. The line without an "=" runs
    // on to the CRLF, so "no equals sign", the LF and "c=1" stay one entry with the LF inside. The
    // second b is dropped, and last=x gains the CRLF it lacked.
    Write("messy.dic", "b=2\nno equals sign\nc=1\r\nA=one\na=again\nb=dup\nlast=x");
    Write("other.dic", "z=1\na=2\n");
    Write("messy.cfg", "title=Messy\r\n");
    const auto others = FolderState(Dicts());
    const auto run = Dict({"normalize", "MESSY"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Read("messy.dic"), "a=again\r\nA=one\r\nb=2\r\nlast=x\r\nno equals sign\nc=1\r\n");
    auto after = FolderState(Dicts());
    // The rewritten file is taken out of both maps, so the comparison covers the bytes and times
    // of the others, and any file added would show as well.
    after.erase("messy.dic");
    auto expected = others;
    expected.erase("messy.dic");
    EXPECT_EQ(after, expected);
}

TEST_F(VokabixDict, Normalize_KeepsUtf16WithItsMark) {
    // "кот" sorts before "кошка" because т (U+0442) comes before ш (U+0448). The bare LF and the
    // missing last line end both become CRLF.
    Write("ru.dic", Utf16File(u"кот=cat\nкошка=cat\r\nКот=Cat"));
    EXPECT_EQ(Dict({"normalize", "ru"}).status, 0);
    EXPECT_EQ(Read("ru.dic"), Utf16File(u"кот=cat\r\nКот=Cat\r\nкошка=cat\r\n"));
}

TEST_F(VokabixDict, Normalize_KeepsEveryEntryOfTheSamples) {
    CopySamples();
    const auto before = Dict({"dump", "en-ru"}).out;
    const auto original = Read("en-ru.dic");
    EXPECT_EQ(Dict({"normalize", "en-ru"}).status, 0);
    EXPECT_EQ(Dict({"dump", "en-ru"}).out, before);
    const auto normalized = Read("en-ru.dic");
    // Shows that the sample was not sorted already, without which the other checks would prove
    // little.
    EXPECT_NE(normalized, original);
    // Equal sizes mean that lines only changed places: none was dropped and no line end was added.
    EXPECT_EQ(normalized.size(), original.size());
    EXPECT_TRUE(normalized.starts_with("about=") && normalized.ends_with("\r\n"));
}

TEST_F(VokabixDict, Normalize_RefusesAFileItCouldNotRead) {
    // Sparse: too large to map, yet it takes no room.
    const std::uintmax_t tooLarge = 0x100000000;
    Write("huge.dic", "a=1\r\n");
    // Growing the file to 2^32 bytes makes its size the first that does not fit in 32 bits.
    std::filesystem::resize_file(Dicts() / "huge.dic", tooLarge);
    const auto run = Dict({"normalize", "huge"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(OutputLines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("4 GB or more"), std::string::npos) << run.err;
    EXPECT_EQ(std::filesystem::file_size(Dicts() / "huge.dic"), tooLarge);
}

// Saving would keep only what the load could read: the file stays as it is and the
// message says what is wrong with it.
TEST_F(VokabixDict, Normalize_RefusesAFileWhoseEntriesItCouldNotAllRead) {
    using namespace std::string_literals;
    // The s suffix builds the string with its full length; a plain literal would end at the NUL,
    // right after b=2.
    const std::string strayNul = "a=1\r\nb=2\0x\r\nc=3\r\nd=4\r\n"s;
    Write("cut.dic", strayNul);
    const auto cut = Dict({"normalize", "cut"});
    EXPECT_EQ(cut.status, 3);
    EXPECT_NE(cut.err.find("NUL"), std::string::npos) << cut.err;
    EXPECT_EQ(Read("cut.dic"), strayNul);

    Write("wide.dic", "a=1\r\nb=2\r\n");
    // The .cfg asks for code page -1, the value the ru-en record shows, for a file of plain single
    // bytes. The refusal must leave those bytes as they were.
    Write("wide.cfg", "codepage=-1\r\n");
    const auto wide = Dict({"normalize", "wide"});
    EXPECT_EQ(wide.status, 3);
    EXPECT_NE(wide.err.find("code page"), std::string::npos) << wide.err;
    EXPECT_EQ(Read("wide.dic"), "a=1\r\nb=2\r\n");
}

TEST_F(VokabixDict, ListWarnsOfACfgTooLargeToRead) {
    Write("big.dic", "a=1\r\n");
    // 70000 filler bytes exceed 64 KB (65536). The warning goes to standard error and the status
    // stays 0.
    Write("big.cfg", "title=Big\r\n" + std::string(70000, ';'));
    const auto run = Dict({"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("big.dic"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("64 KB"), std::string::npos) << run.err;
}

TEST_F(VokabixDict, DefaultFolderIsDictsBesideTheExecutable) {
    CopySamples();
    const auto program = Temp() / "vokabix-dict";
    std::filesystem::copy_file(VOKABIX_DICT_TOOL, program);
    // No --dicts is passed, so the copied program has to find the folder from its own location.
    const auto run = RunProgram(program, {"list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(OutputLines(run.out).size(), 2u);
}

TEST_F(VokabixDict, StudyExport_WritesAnkiNotesAndLeavesTheListAlone) {
    // The backslash and t are two characters in the file and stand for a tab inside the field, as
    // a real one would split the record. The second line has no tabs and is skipped, hence "1
    // notes".
    const std::string list =
        "turn\tturned\tвращать\tHe said \"turn\"\\tnow.\tnotepad.exe\t2027-01-04 10:30\r\n"
        "not a record\r\n";
    WriteBytes(Temp() / "StudyList.txt", list);
    const auto run = RunProgram(
        VOKABIX_DICT_TOOL,
        {"study-export", (Temp() / "StudyList.txt").string(), (Temp() / "notes.tsv").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1 notes\n");
    // The front holds a tab and quotes, so it is quoted as a whole with its inner quotes doubled;
    // the back needs neither.
    EXPECT_EQ(ReadBytes(Temp() / "notes.tsv"),
              "#separator:tab\n#html:true\n#columns:Front\tBack\n"
              "\"<b>turn</b><br>He said \"\"turn\"\"\tnow.\"\tвращать\n");
    EXPECT_EQ(ReadBytes(Temp() / "StudyList.txt"), list);
}

TEST_F(VokabixDict, StudyExport_WithoutTheListIsAUsageError) {
    ExpectUsageError(RunProgram(VOKABIX_DICT_TOOL, {"study-export", (Temp() / "none.txt").string(),
                                                    (Temp() / "notes.tsv").string()}));
    ExpectUsageError(RunProgram(VOKABIX_DICT_TOOL, {"study-export"}));
    // A run that fails for lack of a list must not leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(Temp() / "notes.tsv"));
}

}  // namespace
}  // namespace vokabix
