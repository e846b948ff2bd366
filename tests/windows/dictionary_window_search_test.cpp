/*
 * Tests how the window finds a headword for the text typed. Typing only restarts a timer; when it
 * fires, the logic scrolls to the nearest headword and selects a row only if the whole word
 * matches, case aside. A selected row shows its translation. A click also writes the headword into
 * the field, while a search leaves the typed text alone. Choosing another dictionary starts the
 * timer again, so that the same text is looked up there.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionary_window_test_fixture.h"

namespace vokabix {
namespace {

struct SearchCase {
    const char* name;
    std::string dictionary;
    std::u16string typed;
    // Where the search lands, which equals the number of rows when the text sorts after the last
    // headword.
    std::size_t topRow;
    std::optional<std::size_t> selected;
};

void PrintTo(const SearchCase& tested, std::ostream* out) {
    *out << tested.name;
}

class DictionaryWindowSearch : public DictionaryWindowTest,
                               public testing::WithParamInterface<SearchCase> {};

TEST_P(DictionaryWindowSearch, LandsOnTheNearestHeadwordAndSelectsOnlyAMatch) {
    const SearchCase& c = GetParam();
    Open(c.dictionary);
    Search(c.typed);
    EXPECT_EQ(window_.topRow, c.topRow);
    EXPECT_EQ(window_.selectedRow, c.selected);
    EXPECT_EQ(logic_.SelectedWordRow(), c.selected);
    // The field keeps what was typed, also when it matched in another case.
    EXPECT_EQ(window_.searchText, c.typed);
    if (!c.selected) {
        EXPECT_EQ(window_.translation, u"");
        // Past the last row, as with "zzz" landing on 5 of five rows, or in an empty dictionary,
        // there is no row to carry the mark.
        if (c.topRow < window_.rowCount) {
            EXPECT_EQ(window_.focusMark, c.topRow);
        }
    }
}

// Three spellings of one word fill rows 0 to 2, so a case can tell the exact spelling from the
// first of the run: "APPLE" takes row 2, but "aPPLE", found nowhere, takes row 0.
const std::string kCases = "apple=a\r\nApple=A\r\nAPPLE=AA\r\nbanana=b\r\ncat=c\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryWindowSearch,
    testing::Values(SearchCase{"OtherCaseOfTheOnlySpelling", "apple=a\r\nbanana=b\r\n", u"Apple", 0,
                               0},
                    SearchCase{"MixedCaseTakesTheFirstOfTheRun", kCases, u"aPPLE", 0, 0},
                    SearchCase{"ExactSpellingWins", kCases, u"APPLE", 2, 2},
                    SearchCase{"ExactMiddleSpelling", kCases, u"Apple", 1, 1},
                    SearchCase{"CapitalisedBeforeLowerOnly", "bat=1\r\ncat=c\r\n", u"CAT", 1, 1},
                    SearchCase{"PrefixLandsWithoutSelecting", kCases, u"ban", 3, std::nullopt},
                    SearchCase{"BeyondTheLastHeadword", kCases, u"zzz", 5, std::nullopt},
                    SearchCase{"EmptyText", kCases, u"", 0, std::nullopt},
                    SearchCase{"EmptyDictionary", "", u"word", 0, std::nullopt}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(DictionaryWindowSearch, MatchShowsTheEntryWithBulletedLines) {
    Open("apple=fruit\ttree\r\n");
    Search(u"Apple");
    EXPECT_EQ(window_.translation, u"apple -\r\n\u2022 fruit\r\n\u2022 tree");
    EXPECT_EQ(window_.writes, 0u);
}

TEST_F(DictionaryWindowSearch, Utf16DictionaryComparesCodeUnits) {
    Open("", ByteOrderMark() + Utf16Bytes("кот=cat\r\nКОТЁЛ=pot\r\nя=I\r\n"));
    logic_.OnDictionarySelected(1);
    // Choosing a dictionary leaves a search waiting; it is run here before the test's own
    // searches.
    logic_.OnSearchTimer();
    Search(u"котёл");
    EXPECT_EQ(window_.selectedRow, 1u);
    // This letter sorts between the last two headwords, so the search lands on row 2 without
    // selecting it. The word before was found in spite of its case.
    Search(u"ю");
    EXPECT_EQ(window_.selectedRow, std::nullopt);
    EXPECT_EQ(window_.topRow, 2u);
}

TEST_F(DictionaryWindowSearch, TimerRestartsOnEveryKeystrokeAndSearchesOnce) {
    Open(kCases);
    window_.Type(u"b");
    window_.Type(u"ba");
    EXPECT_TRUE(window_.timerRunning);
    // Nothing is searched while the timer runs. One firing then looks up only the last text,
    // "banana", in row 3.
    EXPECT_EQ(window_.selectedRow, std::nullopt);
    window_.Type(u"banana");
    logic_.OnSearchTimer();
    EXPECT_EQ(window_.selectedRow, 3u);
}

TEST_F(DictionaryWindowSearch, ClickingARowWritesItsHeadwordWithoutASearch) {
    Open(kCases);
    // The headword is written by the program and must not be taken for typing, which would start a
    // search.
    window_.ClickRow(3);
    EXPECT_EQ(window_.searchText, u"banana");
    EXPECT_FALSE(window_.timerRunning);
    EXPECT_EQ(window_.translation, u"banana -\r\n\u2022 b");
    // The next keystroke is the user's again.
    window_.Type(u"bananas");
    EXPECT_TRUE(window_.timerRunning);
}

TEST_F(DictionaryWindowSearch, SearchingTheSelectedRowAgainKeepsTheTypedText) {
    Open(kCases);
    window_.ClickRow(4);
    // The match is the row already selected. The field must keep the capitals and not be rewritten
    // with the headword.
    Search(u"CAT");
    EXPECT_EQ(window_.selectedRow, 4u);
    EXPECT_EQ(window_.searchText, u"CAT");
    EXPECT_EQ(window_.translation, u"cat -\r\n\u2022 c");
}

TEST_F(DictionaryWindowSearch, SelectingAnotherDictionarySearchesItForTheTypedText) {
    Open(kCases, Cp1251("кот=cat\r\n"));
    EXPECT_EQ(window_.caption, u"English");
    Search(u"кот");
    EXPECT_EQ(window_.selectedRow, std::nullopt);
    // Refills the list at once but leaves the lookup to the timer, so the row is selected only
    // after that fires.
    logic_.OnDictionarySelected(1);
    EXPECT_EQ(window_.caption, u"ru");
    EXPECT_EQ(window_.rowCount, 1u);
    EXPECT_TRUE(window_.timerRunning);
    logic_.OnSearchTimer();
    EXPECT_EQ(window_.selectedRow, 0u);
    // There is no such row, so the call is ignored and the current dictionary stays.
    logic_.OnDictionarySelected(7);
    EXPECT_EQ(logic_.DictionaryRow(), 1u);
}

TEST_F(DictionaryWindowSearch, EmptySetLeavesEverythingEmpty) {
    // Loads the set directly and connects the window by hand, since Open would supply
    // dictionaries.
    set_.Load(folder_, files_, nullptr);
    window_.logic = &logic_;
    logic_.OnCreated();
    EXPECT_EQ(window_.caption, u"");
    window_.Type(u"word");
    logic_.OnSearchTimer();
    logic_.Add();
    logic_.Delete();
    logic_.Change();
    logic_.MoveDictionaryDown();
    EXPECT_EQ(window_.rowCount, 0u);
    EXPECT_EQ(window_.translation, u"");
    // Only Delete and Change speak up, in the order they were called; Add and the move are silent
    // without a dictionary.
    EXPECT_EQ(window_.messages,
              (std::vector<std::u16string>{u"Вы не выбрали слово,которое хотите удалить",
                                           u"Вы не выбрали слово,которое хотите редактировать"}));
}

}  // namespace
}  // namespace vokabix
