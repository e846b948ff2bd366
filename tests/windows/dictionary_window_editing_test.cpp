/*
 * Tests changing dictionaries through the window's logic: adding, editing and deleting words,
 * reordering the dictionaries and writing the result. A test opens dictionaries from text, plays
 * the user on a fake window by typing, clicking rows and preparing answers, and calls the logic.
 * It then reads the fake's fields, the dictionary set and the counted changes. Add and a first
 * Change enter edit mode, and the next Change stores the text and leaves it. File contents are
 * checked after OnHidden, which also yields the report of the write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_window_test_fixture.h"

namespace vokabix {
namespace {

using Texts = std::vector<std::u16string>;

constexpr char16_t kForgot[] = u"Вы забыли ввести слово";
// Compared as a whole with the message shown, line breaks included.
constexpr char16_t kHeadwordQuestion[] =
    u"Некоторые символы в добавляемом слове\r\nне соответствуют кодировке данного словаря\r\n"
    u"и будут заменены знаком вопроса.\r\n\r\nДобавить слово,несмотря на это?";
constexpr char16_t kTranslationQuestion[] =
    u"Некоторые символы в добавляемом значении\r\nне соответствуют кодировке данного словаря\r\n"
    u"и будут заменены знаком вопроса.\r\n\r\nДобавить значение,несмотря на это?";

class DictionaryWordEditing : public DictionaryWindowTest {
protected:
    // Reads the headwords from the logic's index, not from the fake window, whose row count has to
    // be checked separately.
    std::vector<std::u16string> Rows() const {
        std::vector<std::u16string> rows;
        for (std::size_t i = 0; i < logic_.Entries().Count(); ++i) {
            rows.push_back(Headword(i));
        }
        return rows;
    }
    // Every row of the list still shows the entry of the same place in the index.
    void ExpectListInStepWithIndex() const {
        // Compares addresses, not texts, so an index still pointing at an old place after an
        // insertion or removal fails even where the words look right. It looks at the first
        // dictionary only, so that one must be on show.
        std::size_t row = 0;
        for (const DictEntry& entry : *set_.At(0)) {
            ASSERT_EQ(logic_.Entries().At(row), &entry) << "row " << row;
            ++row;
        }
        // The loop alone would miss surplus rows after the last entry.
        EXPECT_EQ(row, logic_.Entries().Count());
        EXPECT_EQ(window_.rowCount, row);
    }
};

TEST_F(DictionaryWordEditing, AddPlacesTheWordAndStartsEditingItsTranslation) {
    Open("Cat=1\r\ndog=2\r\n");
    // The trailing blank and tab are cut off, but the leading blanks belong to the word and sort
    // it ahead of "Cat".
    window_.Type(u"  cat \t");
    logic_.Add();
    EXPECT_EQ(Rows(), (Texts{u"  cat", u"Cat", u"dog"}));
    ExpectListInStepWithIndex();
    EXPECT_EQ(window_.selectedRow, 0u);
    EXPECT_EQ(window_.topRow, 0u);
    EXPECT_EQ(window_.searchText, u"  cat");
    EXPECT_TRUE(logic_.Editing());
    EXPECT_TRUE(window_.translationEditable);
    EXPECT_TRUE(window_.changeButtonSaves);
    EXPECT_EQ(window_.focus, FakeDictionaryWindow::Focus::Translation);
    EXPECT_EQ(window_.translation, u"");
    // Typing started the search timer, and Add also rewrote the field without its trailing blanks;
    // neither may leave a search waiting.
    EXPECT_FALSE(window_.timerRunning);
}

TEST_F(DictionaryWordEditing, AddPlacesALowerCaseWordBeforeItsCapitalisedTwin) {
    Open("bat=0\r\nCat=1\r\ndog=2\r\n");
    // Selects "dog" first, to show that Add goes by the field and not by the selected row.
    window_.ClickRow(2);
    window_.Type(u"cat");
    logic_.Add();
    EXPECT_EQ(Rows(), (Texts{u"bat", u"cat", u"Cat", u"dog"}));
    EXPECT_EQ(window_.selectedRow, 1u);
    ExpectListInStepWithIndex();
    // Only the same spelling counts as a duplicate: "cat" was accepted beside "Cat", but a second
    // "cat" is refused and the four rows stay.
    window_.Type(u"cat");
    logic_.Add();
    EXPECT_EQ(window_.messages, (Texts{u"Cлово \"cat\" уже есть в этом словаре"}));
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(DictionaryWordEditing, AddRefusesAnEmptyField) {
    Open("a=1\r\n");
    // A field of blanks alone counts as empty, although leading blanks before a word are kept.
    window_.Type(u"  ");
    logic_.Add();
    EXPECT_EQ(window_.messages, (Texts{kForgot}));
    EXPECT_FALSE(set_.At(0)->IsDirty());
}

TEST_F(DictionaryWordEditing, AddAsksBeforeStoringQuestionMarks) {
    Open("a=1\r\n");
    window_.Type(u"кот");
    window_.answers = {false};
    logic_.Add();
    EXPECT_EQ(window_.messages, (Texts{kHeadwordQuestion}));
    EXPECT_EQ(Rows(), (Texts{u"a"}));
    window_.answers = {true};
    logic_.Add();
    EXPECT_EQ(Rows(), (Texts{u"???", u"a"}));
}

TEST_F(DictionaryWordEditing, ChangeStoresLinesWithoutTheBlankOne) {
    Open("word=old\r\n");
    window_.ClickRow(0);
    // The first Change swaps the formatted display for the bare translation, without headword and
    // bullets; the second one stores it.
    logic_.Change();
    EXPECT_EQ(window_.translation, u"old");
    window_.translation = u"first\r\n\r\nsecond\r\nthird";
    logic_.Change();
    EXPECT_FALSE(logic_.Editing());
    EXPECT_FALSE(window_.translationEditable);
    EXPECT_FALSE(window_.changeButtonSaves);
    EXPECT_EQ(window_.focus, FakeDictionaryWindow::Focus::Search);
    EXPECT_EQ(window_.translation, u"word -\r\n\u2022 first\r\n\u2022 second\r\n\u2022 third");
    // The lines are stored joined by tabs with the blank one dropped, while the display above puts
    // the headword and the bullets back.
    EXPECT_EQ(set_.At(0)->begin()->Translation(), "first\tsecond\tthird");
    EXPECT_FALSE(window_.timerRunning);
}

// Typed and the button pressed within the field's pause: the typed word's row is the one.
TEST_F(DictionaryWordEditing, ChangeAndDeleteRightAfterTypingActOnTheTypedWord) {
    Open("apple=1\r\ncat=2\r\n");
    // The search timer has not fired, so no row is selected yet; Change must find the word itself
    // instead of complaining that none is chosen.
    window_.Type(u"cat");
    logic_.Change();
    EXPECT_EQ(window_.messages, Texts{});
    EXPECT_TRUE(logic_.Editing());
    EXPECT_EQ(window_.translation, u"2");

    // Typing also leaves the edit mode begun for "cat", so Delete asks about "apple".
    window_.Type(u"apple");
    window_.answers = {true};
    logic_.Delete();
    EXPECT_EQ(window_.messages, (Texts{u"Вы действительно хотите удалить слово \"apple\"?"}));
    EXPECT_EQ(Rows(), (Texts{u"cat"}));
}

TEST_F(DictionaryWordEditing, ChangeAsksBeforeStoringQuestionMarksAndStaysOnNo) {
    Open("word=old\r\n");
    window_.ClickRow(0);
    logic_.Change();
    window_.translation = u"слово";
    window_.answers = {false};
    // Cleared so that the check below proves that Change itself put the focus back on the
    // translation.
    window_.focus = FakeDictionaryWindow::Focus::None;
    logic_.Change();
    EXPECT_EQ(window_.messages, (Texts{kTranslationQuestion}));
    EXPECT_TRUE(logic_.Editing());
    EXPECT_EQ(window_.translation, u"слово");
    EXPECT_EQ(window_.focus, FakeDictionaryWindow::Focus::Translation);
    window_.answers = {true};
    logic_.Change();
    // One question mark for each of the five letters.
    EXPECT_EQ(set_.At(0)->begin()->Translation(), "?????");
}

TEST_F(DictionaryWordEditing, AddOfAHeadwordWithAnEqualsSignSaysWhyAndAddsNothing) {
    Open("a=1\r\n");
    // The equals sign parts headword and translation in a dictionary line, so "x=y" as a headword
    // would read back as "x" with the translation "y".
    window_.Type(u"x=y");
    logic_.Add();
    ASSERT_EQ(window_.messages.size(), 1u);
    // Only the quoted sign is looked for, so the rest of the message may be reworded.
    EXPECT_NE(window_.messages[0].find(u"\"=\""), std::u16string::npos);
    EXPECT_EQ(Rows(), (Texts{u"a"}));
    EXPECT_EQ(changes_.committed, 0);
}

// Each change the user finishes is handed on to be written; what is refused or only begun
// is not.
TEST_F(DictionaryWordEditing, EveryFinishedChangeIsHandedOnToBeWritten) {
    Open("a=1\r\nb=2\r\n");
    window_.Type(u"c");
    logic_.Add();
    // Adding counts at once, before the new word has a translation; storing the translation is a
    // second change.
    EXPECT_EQ(changes_.committed, 1);
    window_.translation = u"3";
    logic_.Change();
    EXPECT_EQ(changes_.committed, 2);
    window_.ClickRow(0);
    logic_.Change();
    // Opening the editor changes nothing yet. Finishing it counts even though the text is as it
    // was.
    EXPECT_EQ(changes_.committed, 2);
    logic_.Change();
    EXPECT_EQ(changes_.committed, 3);
    window_.ClickRow(0);
    window_.answers = {false};
    logic_.Delete();
    // The deletion was declined, so nothing is handed on.
    EXPECT_EQ(changes_.committed, 3);
    window_.answers = {true};
    logic_.Delete();
    EXPECT_EQ(changes_.committed, 4);
    logic_.MoveDictionaryDown();
    EXPECT_EQ(changes_.committed, 5);
    logic_.MoveDictionaryDown();
    // The dictionary is already last, so this second move down does nothing and is not counted.
    EXPECT_EQ(changes_.committed, 5);
    logic_.MoveDictionaryUp();
    EXPECT_EQ(changes_.committed, 6);
    // One announcement for each of the six changes also shows that the refused and the merely
    // begun ones announced nothing.
    EXPECT_EQ(changes_.changing, 6) << "every change must first wait for a write still running";
    EXPECT_TRUE(changes_.reports.empty());
    logic_.OnHidden();
    ASSERT_EQ(changes_.reports.size(), 1u);
    EXPECT_TRUE(changes_.reports[0].Succeeded());
    // Word "a" was deleted and "c" was added and given its translation, so both edits reach the
    // file in one write.
    EXPECT_EQ(files_.files.at(folder_ / "en.dic"), "b=2\r\nc=3\r\n");
}

TEST_F(DictionaryWordEditing, UnchangedTranslationLeavesTheDictionaryClean) {
    Open("word=old\r\n");
    window_.ClickRow(0);
    logic_.Change();
    // Stores the text just as it was shown, which must not mark the dictionary as changed.
    logic_.Change();
    EXPECT_FALSE(set_.At(0)->IsDirty());
}

struct LeavingCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas below capture nothing and get all
    // they act on as arguments.
    void (*leave)(DictionaryWindowTest&, FakeDictionaryWindow&, DictionaryWindowLogic&);
};

// Called by googletest to print the parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const LeavingCase& tested, std::ostream* out) {
    *out << tested.name;
}

class DictionaryEditModeLeaving : public DictionaryWordEditing,
                                  public testing::WithParamInterface<LeavingCase> {};

TEST_P(DictionaryEditModeLeaving, DiscardsTheEditedText) {
    // The second dictionary is there for the case that leaves by choosing another one.
    Open("a=1\r\nb=2\r\n", Cp1251("к=k\r\n"));
    window_.ClickRow(0);
    logic_.Change();
    window_.translation = u"edited";
    GetParam().leave(*this, window_, logic_);
    EXPECT_FALSE(logic_.Editing());
    EXPECT_FALSE(window_.translationEditable);
    EXPECT_FALSE(window_.changeButtonSaves);
    // What is shown instead depends on the way out, so only the edited text itself is ruled out.
    EXPECT_NE(window_.translation, u"edited");
    EXPECT_EQ(set_.At(0)->begin()->Translation(), "1");
    // The text is dropped without asking the user.
    EXPECT_TRUE(window_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryEditModeLeaving,
    testing::Values(LeavingCase{"Typing", [](auto&, auto& w, auto&) { w.Type(u"x"); }},
                    LeavingCase{"AnotherRow", [](auto&, auto& w, auto&) { w.ClickRow(1); }},
                    LeavingCase{"AnotherDictionary",
                                [](auto&, auto&, auto& l) { l.OnDictionarySelected(1); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(DictionaryWordEditing, HidingKeepsEditMode) {
    Open("a=1\r\n");
    window_.ClickRow(0);
    logic_.Change();
    // Unlike the three ways above, hiding the window does not end the editing.
    logic_.OnHidden();
    EXPECT_TRUE(logic_.Editing());
}

struct DeleteCase {
    const char* name;
    // A value of 9 marks the case with a single word; the test then opens another dictionary and
    // deletes its row 0.
    std::size_t row;
    std::vector<std::u16string> left;
    // After deleting row 1 of three, the next word has moved up into row 1. After deleting row 2
    // there is no next word, and the new last row is 1.
    std::optional<std::size_t> selectedAfter;
};

void PrintTo(const DeleteCase& tested, std::ostream* out) {
    *out << tested.name;
}

class DictionaryWordDeleting : public DictionaryWordEditing,
                               public testing::WithParamInterface<DeleteCase> {};

TEST_P(DictionaryWordDeleting, SelectsTheNextRowOrTheNewLastOne) {
    const DeleteCase& c = GetParam();
    Open(c.row == 9 ? "only=1\r\n" : "a=1\r\nb=2\r\nc=3\r\n");
    const std::size_t row = c.row == 9 ? 0 : c.row;
    window_.ClickRow(row);
    // Fetched before the deletion, since the row holds another word afterwards.
    const std::u16string headword = Headword(row);
    window_.answers = {true};
    logic_.Delete();
    EXPECT_EQ(window_.messages,
              (Texts{u"Вы действительно хотите удалить слово \"" + headword + u"\"?"}));
    EXPECT_EQ(Rows(), c.left);
    ExpectListInStepWithIndex();
    EXPECT_EQ(window_.selectedRow, c.selectedAfter);
    EXPECT_EQ(logic_.SelectedWordRow(), c.selectedAfter);
    if (c.selectedAfter) {
        EXPECT_EQ(window_.searchText, Headword(*c.selectedAfter));
        // The display begins with the headword. Cutting by the deleted word's length works because
        // the headwords in the cases that reach this line are all one letter long.
        EXPECT_EQ(window_.translation.substr(0, headword.size()), Headword(*c.selectedAfter));
    } else {
        EXPECT_EQ(window_.translation, u"");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DictionaryWordDeleting,
                         testing::Values(DeleteCase{"First", 0, {u"b", u"c"}, 0},
                                         DeleteCase{"Middle", 1, {u"a", u"c"}, 1},
                                         DeleteCase{"Last", 2, {u"a", u"b"}, 1},
                                         DeleteCase{"Only", 9, {}, std::nullopt}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(DictionaryWordEditing, DeleteAsksAndNoKeepsTheWord) {
    Open("a=1\r\n");
    // Nothing is selected, so there is a message in place of the question.
    logic_.Delete();
    EXPECT_EQ(window_.messages, (Texts{u"Вы не выбрали слово,которое хотите удалить"}));
    window_.ClickRow(0);
    window_.answers = {false};
    logic_.Delete();
    EXPECT_EQ(Rows(), (Texts{u"a"}));
    EXPECT_FALSE(set_.At(0)->IsDirty());
}

TEST_F(DictionaryWordEditing, ReorderingMovesTheSelectionWithTheDictionary) {
    Open("a=1\r\n", Cp1251("к=k\r\n"));
    // The first dictionary cannot go further up, and the last one below cannot go further down;
    // both calls leave the order alone.
    logic_.MoveDictionaryUp();
    EXPECT_EQ(set_.At(0)->Name(), u"en");
    logic_.MoveDictionaryDown();
    EXPECT_EQ(set_.At(1)->Name(), u"en");
    // The selection follows the moved dictionary to its new row, so the caption and the words stay
    // those of the same dictionary.
    EXPECT_EQ(window_.dictionaryRow, 1u);
    EXPECT_EQ(window_.caption, u"English");
    EXPECT_EQ(Headword(0), u"a");
    logic_.MoveDictionaryDown();
    EXPECT_EQ(set_.At(1)->Name(), u"en");
    logic_.MoveDictionaryUp();
    EXPECT_EQ(set_.At(0)->Name(), u"en");
    EXPECT_EQ(window_.dictionaryRow, 0u);
}

TEST_F(DictionaryWordEditing, HidingWritesWhatChangedAndTheOrder) {
    Open("b=2\r\n", Cp1251("к=k\r\n"));
    window_.Type(u"a");
    logic_.Add();
    window_.translation = u"one";
    logic_.Change();
    logic_.MoveDictionaryDown();
    logic_.OnHidden();
    // One report covers the word changes and the new order together.
    ASSERT_EQ(changes_.reports.size(), 1u);
    EXPECT_TRUE(changes_.reports[0].Succeeded());
    EXPECT_EQ(Saved("en.dic"), "a=one\r\nb=2\r\n");
    // The order is kept as file names, one per line, in the order of the rows.
    EXPECT_EQ(Saved("order"), "ru.dic\r\nen.dic\r\n");
    EXPECT_EQ(Saved("ru.dic"), Cp1251("к=k\r\n"));
    // The window goes on with the same entries.
    Search(u"B");
    EXPECT_EQ(window_.translation, u"b -\r\n\u2022 2");
}

}  // namespace
}  // namespace vokabix
