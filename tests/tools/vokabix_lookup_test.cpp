/*
 * Runs the lookup tool as a separate process on the sample dictionaries and compares its answers,
 * as JSON or as text, with literal output. Together the tests follow a lookup from the position or
 * range in the text, through the candidate phrases and the forms tried in each dictionary, to the
 * results and the exit status. That status is 0 when something is found, 1 when nothing is and 2
 * for a usage error. The batch tests take single runs as their reference, and the index cache
 * tests take a run without the cache. The fixtures build on one another, each adding to the folder
 * the one before it prepared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "lookup_replay.h"
#include "tool_fixture.h"

namespace vokabix {
namespace {

class VokabixLookup : public ToolTest {
protected:
    // The traces below expect en-ru to be searched before ru-en, so the order of the set has to be
    // fixed before a test starts.
    VokabixLookup() { CopySamplesInOrder(); }
};

TEST_F(VokabixLookup, LongerPhrasesAreFoundBeforeTheWord) {
    // Position 8 is the "u" of "turn". Joints are the offsets of the spaces inside a candidate, so
    // "turn it off" has 4 and 7. "turn off" is the phrase with the word between left out.
    // Candidates without an entry, such as "please turn it", give no result, and the results keep
    // the order of the candidates.
    const auto run = Lookup({"--json", "--at", "8", "please turn it off now"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              R"({"candidates":[{"text":"please turn it","joints":[6,11]},)"
              R"({"text":"turn it off","joints":[4,7]},{"text":"turn off","joints":[4]},)"
              R"({"text":"turn it","joints":[4]},{"text":"please turn","joints":[6]},)"
              R"({"text":"turn","joints":[]}],"results":[)"
              R"({"dictionary":"en-ru","headword":"turn it off","translation":["выключи это"],)"
              R"("step":"rules"},{"dictionary":"en-ru","headword":"turn off","translation":)"
              R"j(["выключать","сворачивать (с дороги)"],"step":"rules"},{"dictionary":"en-ru",)j"
              R"("headword":"turn","translation":["поворачивать","поворот","очередь"],)"
              R"("step":"rules"}]})"
              "\n");
}

TEST_F(VokabixLookup, TextShowsWhatTheTooltipWould) {
    // Each block has its headword, dictionary title and place among the results, with an empty
    // line between blocks.
    const auto run = Lookup({"--at", "8", "please turn it off now"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "turn it off  [Англо-русский словарь]  1/3\n"
              "• выключи это\n"
              "\n"
              "turn off  [Англо-русский словарь]  2/3\n"
              "• выключать\n"
              "• сворачивать (с дороги)\n"
              "\n"
              "turn  [Англо-русский словарь]  3/3\n"
              "• поворачивать\n"
              "• поворот\n"
              "• очередь\n");
    // A single result carries no counter, so there is no "1/1" after the title.
    const auto single = Lookup({"кошкой"});
    EXPECT_EQ(single.out, "кошка  [Русско-английский словарь]\n• cat\n");
}

struct MorphologyCase {
    std::string word;
    std::string headword;
};

// GoogleTest finds this overload through the namespace of the type and prints the word instead of
// the raw bytes of the struct.
void PrintTo(const MorphologyCase& tested, std::ostream* out) {
    *out << tested.word;
}

class SampleMorphology : public VokabixLookup,
                         public ::testing::WithParamInterface<MorphologyCase> {};

TEST_P(SampleMorphology, FindsTheHeadword) {
    const auto run = Lookup({"--json", GetParam().word});
    EXPECT_EQ(run.status, 0);
    // The search text includes the closing quote, so "stop" cannot be satisfied by a longer
    // headword that begins the same way. The headword may stand anywhere among the results.
    EXPECT_NE(run.out.find(R"("headword":")" + GetParam().headword + R"(")"), std::string::npos)
        << run.out;
}

// The pairs cover regular endings, doubled consonants (running, run), changed stems (беру, брать)
// and capitals (Looked, Кошки). A new pair needs its headword in the sample dictionaries.
INSTANTIATE_TEST_SUITE_P(
    VokabixLookup, SampleMorphology,
    ::testing::Values(MorphologyCase{"stopped", "stop"}, MorphologyCase{"cities", "city"},
                      MorphologyCase{"making", "make"}, MorphologyCase{"running", "run"},
                      MorphologyCase{"tried", "try"}, MorphologyCase{"bigger", "big"},
                      MorphologyCase{"boxes", "box"}, MorphologyCase{"goes", "go"},
                      MorphologyCase{"Looked", "look"}, MorphologyCase{"столы", "стол"},
                      MorphologyCase{"книгу", "книга"}, MorphologyCase{"делали", "делать"},
                      MorphologyCase{"читаю", "читать"}, MorphologyCase{"красивая", "красивый"},
                      MorphologyCase{"беру", "брать"}, MorphologyCase{"пишет", "писать"},
                      MorphologyCase{"Кошки", "кошка"}));

// The rules in every dictionary first, then the variants: "stopped" is also a listed
// irregular form of "stop", which is tried and not appended a second time.
// Ordinary lookups of the sample set with the results the rules gave before there were
// spelling variants: with the variants on, each stays exactly as it was.
TEST_F(VokabixLookup, OrdinaryLookupsKeepTheirResults) {
    // A case holds the position, the text and the expected results as dictionary:headword in
    // order. In "Он читает книгу" position 9 is the space right after "читает", and the word that
    // ends there is still the one looked up. The empty lists matter as much as the others: they
    // pin down words such as "going" and "ещё" for which nothing may appear.
    const std::vector<ReplayCase> cases{
        {"8", "please turn it off now", {"en-ru:turn it off", "en-ru:turn off", "en-ru:turn"}},
        {"0", "turn", {"en-ru:turn"}},
        {"0", "Turn", {"en-ru:turn"}},
        {"0", "stopped", {"en-ru:stop"}},
        {"0", "cities", {"en-ru:city"}},
        {"0", "making", {"en-ru:make"}},
        {"0", "running", {"en-ru:run"}},
        {"0", "tried", {"en-ru:try"}},
        {"0", "boxes", {"en-ru:box"}},
        {"0", "goes", {"en-ru:go"}},
        {"0", "going", {}},
        {"0", "Books", {"en-ru:book"}},
        {"6", "she looked up the word", {"en-ru:look up", "en-ru:look"}},
        {"6", "the cats ran home", {"en-ru:cat"}},
        {"2", "Где ты живёшь", {"ru-en:где"}},
        {"9", "Он читает книгу", {"ru-en:читать"}},
        {"0", "кошкой", {"ru-en:кошка"}},
        {"0", "кошка", {"ru-en:кошка"}},
        {"0", "Кошки", {"ru-en:кошка"}},
        {"0", "собаки", {"ru-en:собака"}},
        {"0", "делаешь", {"ru-en:делать"}},
        {"0", "идет", {"ru-en:идти"}},
        {"0", "дома", {"ru-en:дома"}},
        {"0", "ещё", {}},
        {"0", "еще", {}},
        {"0", "the", {"en-ru:the"}},
        {"0", "Москва", {}},
        {"5", "very good idea", {}},
        {"0", "xyzzy", {}},
        {"0", "cafe", {}},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The "--" marks the end of the options, so the text is taken as text whatever it begins
        // with.
        EXPECT_EQ(ResultsOf(Lookup({"--json", "--at", c.at, "--", c.text}).out), c.results);
    }
}

// Irregular forms: what the rules found comes first, as it did, the lemma after it.
TEST_F(VokabixLookup, IrregularFormsAppendTheirLemmas) {
    // In the last case position 5 is the "v" of "gave". The irregular form is resolved inside the
    // phrase too, so "give up" comes before "give".
    const std::vector<ReplayCase> cases{
        {"0", "went", {"en-ru:go"}},
        {"0", "was", {"en-ru:be"}},
        {"0", "took", {"en-ru:take"}},
        {"5", "he gave up smoking", {"en-ru:give up", "en-ru:give"}},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ResultsOf(Lookup({"--json", "--at", c.at, c.text}).out), c.results);
        // With --rules-only the same texts must find nothing, which shows that the results above
        // come from the irregular forms and not from the rules.
        EXPECT_EQ(ResultsOf(Lookup({"--json", "--rules-only", "--at", c.at, c.text}).out),
                  std::vector<std::string>{});
    }
}

TEST_F(VokabixLookup, TraceListsEveryFindInCallOrder) {
    // The English forms lose one part at a time: "stopped" without d is "stoppe", without ed
    // "stopp", and without the doubled p "stop". A repeated form is marked as memo. The last find
    // reaches "stop" again through the irregular forms, yet the result appears once and keeps the
    // step that found it first.
    const auto run = Lookup({"--json", "--trace", "stopped"});
    EXPECT_EQ(run.out, R"({"candidates":[{"text":"stopped","joints":[]}],"tried":[)"
                       R"({"dictionary":"en-ru","form":"stopped","step":"rules"},)"
                       R"({"dictionary":"en-ru","form":"stopped","step":"rules","memo":true},)"
                       R"({"dictionary":"en-ru","form":"stoppe","step":"rules"},)"
                       R"({"dictionary":"en-ru","form":"stopp","step":"rules"},)"
                       R"({"dictionary":"en-ru","form":"stop","step":"rules"},)"
                       R"({"dictionary":"ru-en","form":"stopped","step":"rules"},)"
                       R"({"dictionary":"en-ru","form":"stop","step":"irregular"}],)"
                       R"("results":[{"dictionary":"en-ru","headword":"stop","translation":)"
                       R"(["останавливать","останавливаться","остановка"],"step":"rules"}]})"
                       "\n");
    // No rule finds "went", so the result comes from the irregular step alone, which is tried in
    // en-ru and not in ru-en.
    const auto text = Lookup({"--trace", "went"});
    // The English rules try "went" unchanged after each of their four steps: answered from
    // the memo of the form searched just before.
    EXPECT_EQ(text.out,
              "find en-ru: went\n"
              "find en-ru: went (memo)\n"
              "find en-ru: went (memo)\n"
              "find en-ru: went (memo)\n"
              "find en-ru: went (memo)\n"
              "find ru-en: went\n"
              "find en-ru: go (irregular)\n"
              "go  [Англо-русский словарь]\n"
              "• идти, ходить\n"
              "• ехать\n");
}

TEST_F(VokabixLookup, CapitalisedWordIsTriedAsWrittenThenInLowerCase) {
    // The spelling as written goes first in each dictionary, which puts "May" (май) ahead of
    // "may". A lower-case match does not replace the exact one; both are returned.
    const auto run = Lookup({"--json", "--trace", "May"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, R"({"candidates":[{"text":"May","joints":[]}],"tried":[)"
                       R"({"dictionary":"en-ru","form":"May","step":"rules"},)"
                       R"({"dictionary":"en-ru","form":"may","step":"rules"},)"
                       R"({"dictionary":"ru-en","form":"May","step":"rules"},)"
                       R"({"dictionary":"ru-en","form":"may","step":"rules"}],)"
                       R"("results":[{"dictionary":"en-ru","headword":"May","translation":["май"],)"
                       R"("step":"rules"},{"dictionary":"en-ru","headword":"may","translation":)"
                       R"j(["мочь (иметь разрешение)","может быть"],"step":"rules"}]})j"
                       "\n");
}

TEST_F(VokabixLookup, RangeIsTakenAsMarked) {
    // The range covers units 0 up to but not including 7, which is "give up". The marked part
    // counts as one piece: the longer candidate has a joint only at 7, not at the space at 4, and
    // "give" alone is not a candidate.
    const auto run = Lookup({"--json", "--range", "0", "7", "give up smoking"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              R"({"candidates":[{"text":"give up smoking","joints":[7]},)"
              R"({"text":"give up","joints":[]}],"results":[{"dictionary":"en-ru",)"
              R"("headword":"give up","translation":["бросать, отказываться","сдаваться"],)"
              R"("step":"rules"}]})"
              "\n");
}

TEST_F(VokabixLookup, PositionsCountUtf16Units) {
    // Each emoji is two units: unit 10 is the "o" of "dog"; code point 10 would lie beyond
    // the text.
    const auto run = Lookup({"--json", "--at", "10", "\U0001F600\U0001F600\U0001F600 a dog"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with(
        R"({"candidates":[{"text":"a dog","joints":[1]},{"text":"dog","joints":[]}],)"))
        << run.out;
    // The text has 12 units, six for the emoji and six for " a dog", so 13 is the first position
    // beyond its end.
    ExpectUsageError(Lookup({"--at", "13", "\U0001F600\U0001F600\U0001F600 a dog"}));
}

TEST_F(VokabixLookup, RangeThatEndsBeforeItStartsIsAUsageError) {
    ExpectUsageError(Lookup({"--range", "3", "1", "a dog"}));
    // The end may equal the length of the text, here 5. Only the usage error is ruled out; whether
    // "dog" is found does not matter here.
    EXPECT_NE(Lookup({"--range", "2", "5", "a dog"}).status, 2);
}

TEST_F(VokabixLookup, WithoutPositionTheTextIsLookedUpFromItsStart) {
    const auto run = Lookup({"--json", "look up the word"});
    EXPECT_EQ(run.status, 0);
    // The search text runs from the start of the results array, so "look up" has to be the very
    // first result.
    EXPECT_NE(run.out.find(R"("results":[{"dictionary":"en-ru","headword":"look up")"),
              std::string::npos)
        << run.out;
}

TEST_F(VokabixLookup, NothingFoundShowsTheNotFoundSentence) {
    // Text output names the word that was looked up, while JSON still lists the candidates and
    // leaves the results empty. Both end with status 1.
    const auto run = Lookup({"xyzzy"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Слово \"xyzzy\" не найдено в словаре\n");
    const auto json = Lookup({"--json", "--at", "5", "the xyzzy"});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out,
              R"({"candidates":[{"text":"the xyzzy","joints":[3]},{"text":"xyzzy","joints":[]}],)"
              R"("results":[]})"
              "\n");
}

TEST_F(VokabixLookup, NoWordAtThePlaceFindsNothing) {
    // Position 6 is the space after the comma and touches the end of no word. There is then no
    // word to name, so the text output is empty instead of the not-found sentence, and JSON has no
    // candidates either.
    const auto run = Lookup({"--at", "6", "hello, world"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    const auto json = Lookup({"--json", " "});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.out, R"({"candidates":[],"results":[]})"
                        "\n");
}

TEST_F(VokabixLookup, DoubleDashLetsTheTextBeginWithADash) {
    // Position 1 is the "t", since the dash is part of the text and counts as a unit. Without "--"
    // the same text is taken for an option.
    const auto run = Lookup({"--json", "--at", "1", "--", "-turn"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(R"("headword":"turn")"), std::string::npos) << run.out;
    ExpectUsageError(Lookup({"-turn"}));
}

TEST_F(VokabixLookup, BadCommandLinesAreUsageErrors) {
    // "word" has four units, so position 5 and a range end of 9 lie beyond it. A range needs two
    // numbers, --at and --range exclude each other, and --batch takes its texts from standard
    // input, so a text argument beside it is an error.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"one", "two"},
        {"--at", "1", "--range", "0", "2", "word"},
        {"--at", "5", "word"},
        {"--at", "-1", "word"},
        {"--at", "x", "word"},
        {"--range", "0", "word"},
        {"--range", "0", "9", "word"},
        {"--json", "--json", "word"},
        {"--colour", "word"},
        // Only the Windows build has a tooltip to show.
        {"--show", "--at", "8", "please turn it off now"},
        {"--batch", "word"},
        {"--batch", "--show"},
        {"--index-cache", "x", "--no-index-cache", "word"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        ExpectUsageError(Lookup(arguments));
    }
    ExpectUsageError(RunProgram(VOKABIX_LOOKUP_TOOL, {"--dicts", (Temp() / "none").string(), "x"}));
}

// Each line of a batch answers as a run of its own would: the same JSON with that run's
// exit status in front, or the same block of text and an empty line after it.
class VokabixLookupBatch : public VokabixLookup {
protected:
    // Drops the opening brace of the single answer and puts the status in front, so
    // {"candidates":... with status 1 becomes {"status":1,"candidates":... and the final line feed
    // stays. The run must have printed a JSON object: on empty output substr(1) throws.
    static std::string WithStatus(const ToolRun& single) {
        return R"({"status":)" + std::to_string(single.status) + "," + single.out.substr(1);
    }
};

TEST_F(VokabixLookupBatch, EachLineAnswersAsItsOwnRunWould) {
    // The empty and the blank line are here because each input line must give an answer; a skipped
    // one would shift those that follow it.
    const std::vector<std::string> texts = {
        "turn", "stopped", "qwxzv", "", "кошкой", "please turn it off now", "  ", "Looked"};
    for (const bool trace : {false, true}) {
        SCOPED_TRACE(trace ? "with --trace" : "without --trace");
        std::string input;
        std::string expected;
        for (const std::string& text : texts) {
            input += text + "\n";
            std::vector<std::string> arguments = {"--json", "--", text};
            if (trace) {
                // The option goes in at the front because anything after "--" would be read as
                // text.
                arguments.insert(arguments.begin(), "--trace");
            }
            expected += WithStatus(Lookup(arguments));
        }
        const auto batch = Lookup(trace ? std::vector<std::string>{"--batch", "--json", "--trace"}
                                        : std::vector<std::string>{"--batch", "--json"},
                                  input);
        // The batch itself succeeds even when single lines do not; their outcome stands only in
        // the status field of each record.
        EXPECT_EQ(batch.status, 0);
        EXPECT_EQ(batch.err, "");
        EXPECT_EQ(batch.out, expected);
    }
}

TEST_F(VokabixLookupBatch, PlainTextGivesEachLineItsBlockAndAnEmptyLine) {
    std::string expected;
    for (const std::string text : {"please", "qwxzv", "", "столы"}) {
        expected += Lookup({"--", text}).out + "\n";
    }
    // The first line ends in CRLF and the last has no line end at all. Neither may change an
    // answer: the CR is not part of the text, and the last line is still answered.
    const auto batch = Lookup({"--batch"}, "please\r\nqwxzv\n\nстолы");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, expected);
}

TEST_F(VokabixLookupBatch, APositionBeyondALineFailsThatLineAlone) {
    // "turn" has four units, so position 5 is an error for that line, while in "please turn" it is
    // the last letter of "please". The second line is therefore answered as usual and the batch
    // ends with status 0.
    const auto batch = Lookup({"--batch", "--json", "--at", "5"}, "turn\nplease turn\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out,
              R"({"status":2,"error":"POS must be a number from 0 to the text's length"})"
              "\n" +
                  WithStatus(Lookup({"--json", "--at", "5", "please turn"})));
}

// The sample files as a user's, settled for an hour: young files get no index file.
class VokabixLookupIndexCache : public VokabixLookup {
protected:
    VokabixLookupIndexCache() {
        // The base constructor has copied the samples by now, so this loop finds them and sets
        // their times back.
        for (const auto& entry : std::filesystem::directory_iterator(Dicts())) {
            std::filesystem::last_write_time(
                entry.path(),
                std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        }
    }
    // The words bring in phrases, an unknown word, both dictionaries and the spellings with ё and
    // е, so that an index has more to answer than plain hits.
    const std::string words_ =
        "turn\nstopped\nqwxzv\nкошкой\nёлка\nелка\nLooked\nplease turn it off\n";
    // The caller's index options go before the common ones. With --trace the output lists each
    // find as well, so a comparison notices a different search and not only a different result.
    ToolRun Batch(std::vector<std::string> arguments) const {
        arguments.insert(arguments.end(), {"--batch", "--json", "--trace"});
        return Lookup(arguments, words_);
    }
    // The iterator throws if the folder does not exist, so this may be called only after a run
    // that has made it.
    std::vector<std::filesystem::path> IndexFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(IndexCache())) {
            found.push_back(entry.path());
        }
        return found;
    }
};

TEST_F(VokabixLookupIndexCache, AnswersAsAScanWhetherWrittenReadOrDamaged) {
    // The run without the cache is the reference for the others. It comes first so that the check
    // after it can show that this option does not create the folder.
    const ToolRun scanned = Batch({"--no-index-cache"});
    ASSERT_EQ(scanned.status, 0);
    EXPECT_FALSE(std::filesystem::exists(IndexCache()));
    // The first run with the cache leaves the index files and the second starts with them in
    // place; both must match the scan, trace included.
    const ToolRun writing = Batch({});
    EXPECT_EQ(writing.out, scanned.out);
    EXPECT_EQ(writing.err, "");
    ASSERT_EQ(IndexFiles().size(), 2u) << "one for each dictionary";
    const ToolRun reading = Batch({});
    EXPECT_EQ(reading.out, scanned.out);
    EXPECT_EQ(Lookup({"--json", "stopped"}).out,
              Lookup({"--no-index-cache", "--json", "stopped"}).out);
    for (const auto& index : IndexFiles()) {
        std::string bytes = ReadBytes(index);
        // XOR with a value other than zero always changes the byte, while the length of the file
        // stays the same, so a check of the size alone would not notice the damage.
        bytes[bytes.size() / 2] ^= 0x55;
        WriteBytes(index, bytes);
    }
    EXPECT_EQ(Batch({}).out, scanned.out);
    for (const auto& index : IndexFiles()) {
        // Here the whole content is replaced, so nothing of the index's own structure is left to
        // rely on.
        WriteBytes(index, "garbage");
    }
    EXPECT_EQ(Batch({}).out, scanned.out);
}

TEST_F(VokabixLookupIndexCache, FolderThatCannotBeMadeIsAWarningAndTheLookupGoesOn) {
    // A plain file stands where the parent folder would have to be, so making the folder fails
    // whatever rights the test runs with.
    WriteBytes(Temp() / "file", "not a folder");
    const ToolRun run = Batch({"--index-cache", (Temp() / "file" / "cache").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Batch({"--no-index-cache"}).out);
    EXPECT_NE(run.err.find("warning: cannot make the index cache folder"), std::string::npos)
        << run.err;
}

TEST_F(VokabixLookup, WritesNothing) {
    // With the order file gone, a lookup that created one on its own would be caught by the last
    // check.
    std::filesystem::remove(Dicts() / "order");
    const auto before = FolderState(Dicts());
    Lookup({"--trace", "--at", "8", "please turn it off now"});
    Lookup({"--json", "столы"});
    Lookup({"xyzzy"});
    // The batch is included because it answers several texts in one process, a path the single
    // runs do not take.
    Lookup({"--batch"}, "turn\nстолы\n");
    EXPECT_EQ(FolderState(Dicts()), before);
    EXPECT_FALSE(std::filesystem::exists(Dicts() / "order"));
}

}  // namespace
}  // namespace vokabix
