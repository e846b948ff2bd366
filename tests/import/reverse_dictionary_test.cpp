/*
 * Checks the making of a Russian-English dictionary from English-Russian articles, from the text
 * of single lines up to the ranked entries. The first tests cover the two text steps on their own:
 * joining wrapped lines into senses and cutting a sense into clean Russian meanings. The others
 * feed whole articles to a ReverseBuilder and read what it emits into a RecordingSink, where both
 * the order of entries and the order of English words matter. In an emitted entry the first line
 * holds the headwords that have the word as their first meaning, and a further line holds the
 * rest.
 */
#include "import/reverse_dictionary.h"
#include "import/russian_meanings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "morphology/morphology_registry.h"

namespace vokabix {
namespace {

using Entry = RecordingSink::Entry;
using ::testing::ElementsAre;

// "text" per meaning, "text (example)", "text (marked)".
std::vector<std::string> Meanings(std::u16string_view line) {
    // Folding the flags into the text lets a whole line's result be compared as plain strings, and
    // a failure prints readable UTF-8.
    std::vector<std::string> meanings;
    for (const RussianMeaning& meaning : RussianMeanings(line)) {
        meanings.push_back(Utf16ToUtf8(meaning.text) + (meaning.example ? " (example)" : "") +
                           (meaning.marked ? " (marked)" : ""));
    }
    return meanings;
}

// In the first case "at a run бегом" yields nothing itself, but it turns what follows in that line
// into examples, hence "в движении (example)". A label marks only the meaning it stands before:
// "хозяйничать" is unmarked although "_разг." opens its line. The last case shows that "pers"
// without a dot is dropped only after another label; alone it spoils the meaning.
TEST(RussianMeaningsTest, Meanings_AreCleanedOfNumbersLabelsAndExamples) {
    const struct {
        std::u16string_view line;
        std::vector<std::string> meanings;
    } cases[] = {
        {u"1) бег, пробег; at a run бегом {см. тж.}; в движении",
         {"бег", "пробег", "в движении (example)"}},
        {u"15)жёлоб, лоток, труба и т.п.", {"жёлоб", "лоток", "труба"}},
        {u"_разг. разрешение пользоваться (чем-л.); хозяйничать (где-л.)",
         {"разрешение пользоваться (marked)", "хозяйничать"}},
        {u"а) кот; см. кошка; пёс", {"кот", "пёс"}},
        {u"3) клавиатура (органа); полигр. клавиатура линотипа",
         {"клавиатура", "клавиатура линотипа (marked)"}},
        {u"[kæt] _n.", {}},
        {u"to run a fever лихорадить", {}},
        {u"очень длинное значение из многих слов", {}},
        {u"кот, кот; «кот»", {"кот"}},
        // Grammar labels without their dot, after another label.
        {u"[wi:] pron. pers (obj. us) мы", {"мы"}},
        {u"pron. pers мы", {"мы"}},
        {u"pron. pers. мы", {"мы"}},
        {u"(obj. us) мы", {"мы"}},
        {u"pers мы", {}},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(Meanings(item.line), item.meanings) << Utf16ToUtf8(item.line);
    }
}

// Only "книги" continues the line before it. A number, a letter with a bracket, a "_" label and a
// "[" transcription each start a sense of their own.
TEST(RussianMeaningsTest, SenseLines_JoinTheLinesTheSourceWrapped) {
    const std::vector<std::u16string_view> lines{
        u"[↗aʊt] a. редкий (о книге); out-of-print books букинистические",
        u"книги",
        u"1) книга",
        u"_I сущ.",
        u"а) том",
        u"[bʊk]"};
    std::vector<std::string> senses;
    for (const std::u16string& sense : SenseLines(lines)) {
        senses.push_back(Utf16ToUtf8(sense));
    }
    EXPECT_THAT(senses,
                ElementsAre("[↗aʊt] a. редкий (о книге); out-of-print books букинистические книги",
                            "1) книга", "_I сущ.", "а) том", "[bʊk]"));
}

const MorphologyRules* Russian() {
    return MorphologyRegistry::Instance().findByName(u"Russian");
}

// Null rules keep every word form as it stands. Entries follow the first appearance of their
// meaning, so "киска" comes last. "кошка" opens the article of "pussy" but is second in that of
// "cat", which puts "pussy" on the first line although "cat" was added earlier; the repeated
// "кошка" does not list "pussy" twice.
TEST(ReverseBuilderTest, Emit_GivesEachMeaningTheEnglishHeadwordsItCameFrom) {
    const EnglishCommonness none;
    ReverseBuilder builder(none, nullptr);
    builder.AddSourceEntry(u"cat", {u"[kæt] _n.", u"1) кот; кошка", u"2) _разг. сплетница"});
    builder.AddSourceEntry(u"pussy", {u"кошка, киска", u"кошка"});
    builder.AddSourceEntry(u"tomcat", {u"кот"});
    RecordingSink sink;
    builder.EmitTo(sink);
    EXPECT_THAT(sink.Entries(),
                ElementsAre(Entry{"кот", {"cat, tomcat"}}, Entry{"кошка", {"pussy", "cat"}},
                            Entry{"сплетница", {"cat"}}, Entry{"киска", {"pussy"}}));
}

// The English articles of the Russian "говорить", and how often WordNet's texts use them.
class RankingTest : public testing::Test {
protected:
    // The last line of the counts is malformed on purpose: it must not disturb the sums of the
    // others.
    RankingTest()
        : commonness_(EnglishCommonness::FromSenseCounts("say%2:32:00:: 1 2000\n"
                                                         "speak%2:32:00:: 1 150\n"
                                                         "speak%2:32:01:: 2 26\n"
                                                         "tell%2:32:00:: 1 560\n"
                                                         "jaw%1:08:00:: 1 11\n"
                                                         "not a count line\n")),
          builder_(commonness_, Russian()) {}

    // Each call emits into a new sink, so the result holds this emission alone.
    std::vector<Entry> Emitted() {
        RecordingSink sink;
        builder_.EmitTo(sink);
        return sink.Entries();
    }

    // Must stay declared before builder_: members are initialized in declaration order, and the
    // builder's constructor is given this one.
    EnglishCommonness commonness_;
    ReverseBuilder builder_;
};

// "speak" has two senses counted 150 and 26, which makes 176. A word without a count line gives 0.
TEST_F(RankingTest, CommonCountsSumEverySenseIgnoringCase) {
    EXPECT_EQ(commonness_.Of(u"Speak"), 176u);
    EXPECT_EQ(commonness_.Of(u"parley"), 0u);
}

// Position outranks frequency: "tell" with 560 stays behind "speak" with 176, because "говорить"
// is only its second meaning. On the second line the counts decide, 560 for "tell", 11 for "jaw"
// and 0 for "parley"; "lip" also has 0 but comes last, since its "говорить" follows an English
// phrase and is an example.
TEST_F(RankingTest, FirstSensesAndCommonWordsComeFirst_ExamplesLast) {
    builder_.AddSourceEntry(u"jaw", {u"1. n. челюсть", u"2. v. разг. говорить"});
    builder_.AddSourceEntry(u"parley", {u"1) переговоры", u"2) говорить"});
    builder_.AddSourceEntry(u"say", {u"1) говорить, сказать; they say говорят"});
    builder_.AddSourceEntry(u"lip", {u"1) губа; to lip it болтать; говорить"});
    builder_.AddSourceEntry(u"tell", {u"1) рассказывать, говорить"});
    builder_.AddSourceEntry(u"speak", {u"1) говорить"});
    const std::vector<Entry> entries = Emitted();
    ASSERT_GE(entries.size(), 2u);
    // Index 1, because the first article added gives "челюсть" before "говорить".
    EXPECT_EQ(entries[1], (Entry{"говорить", {"say, speak", "tell, jaw, parley, lip"}}));
}

// "книги" from the article of "copy" joins "книга", adding "copy" on the second line, behind
// "book". "мочить" and "мочь" remain two entries, and "часы" keeps its plural form with both of
// its headwords.
TEST_F(RankingTest, FormsMergeIntoTheirLemma_InfinitivesAndCentralWordsStay) {
    builder_.AddSourceEntry(u"book", {u"1) книга; том"});
    builder_.AddSourceEntry(u"copy", {u"1) экземпляр", u"2) материал для статьи, книги"});
    builder_.AddSourceEntry(u"wet", {u"1) мочить"});
    builder_.AddSourceEntry(u"can", {u"1) мочь; уметь"});
    builder_.AddSourceEntry(u"hours", {u"1) часы"});
    builder_.AddSourceEntry(u"watch", {u"1) часы"});
    EXPECT_THAT(Emitted(),
                ElementsAre(Entry{"книга", {"book", "copy"}}, Entry{"том", {"book"}},
                            Entry{"экземпляр", {"copy"}}, Entry{"материал для статьи", {"copy"}},
                            Entry{"мочить", {"wet"}}, Entry{"мочь", {"can"}},
                            Entry{"уметь", {"can"}}, Entry{"часы", {"hours, watch"}}));
}

// "дать" stands in no article, yet gets an entry with "give" right after "давать". "прийти" does
// appear under "fly", so it keeps its place after "летать"; "come", passed on from "приходить",
// goes ahead of "fly" there because "прийти" is not the first meaning of "fly".
TEST_F(RankingTest, PerfectivesShareTheirImperfectivesEnglishVerbs) {
    builder_.AddSourceEntry(u"come", {u"1) приходить, подходить"});
    builder_.AddSourceEntry(u"fly", {u"1) летать; fly into", u"а) прийти (в ярость)"});
    builder_.AddSourceEntry(u"give", {u"1) давать; отдавать"});
    // "прийти" and "подойти" after their partners, "дать" and "отдать" too.
    EXPECT_THAT(Emitted(), ElementsAre(Entry{"приходить", {"come"}}, Entry{"подходить", {"come"}},
                                       Entry{"подойти", {"come"}}, Entry{"летать", {"fly"}},
                                       Entry{"прийти", {"come", "fly"}}, Entry{"давать", {"give"}},
                                       Entry{"дать", {"give"}}, Entry{"отдавать", {"give"}},
                                       Entry{"отдать", {"give"}}));
}

}  // namespace
}  // namespace vokabix
