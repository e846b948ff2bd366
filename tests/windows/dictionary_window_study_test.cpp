/*
 * Tests the study list, which the window offers as one more row after the dictionaries. The
 * fixture stores three records before it opens the window, so the two dictionaries take rows 0 and
 * 1 and the list takes row 2. On that row the word list shows study records in the order they were
 * added, and the search field filters them instead of looking for one headword. Deleting a record
 * changes the list's own file and bypasses the counting of dictionary changes, while Add and
 * Change do nothing there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_window_test_fixture.h"

namespace vokabix {
namespace {

using Texts = std::vector<std::u16string>;

constexpr char16_t kNoWordToDelete[] = u"Вы не выбрали слово,которое хотите удалить";

// Fills in the same program name for each record and leaves the last field empty.
StudyEntry Record(std::u16string headword, std::u16string form, std::u16string translation,
                  std::u16string sentence) {
    return {std::move(headword), std::move(form), std::move(translation),
            std::move(sentence), u"notepad.exe",  ""};
}

// Two dictionaries, then the study list with three records.
class DictionaryWindowStudyList : public DictionaryWindowTest {
protected:
    void SetUp() override {
        // The elements of an initializer list are const, so each is copied into the loop variable,
        // which can then be moved from.
        for (StudyEntry record :
             {Record(u"turn it off", u"turn", u"выключить", u"Please turn it off now."),
              Record(u"go", u"went", u"идти", u"We went home."),
              Record(u"ёлка", u"ёлках", u"fir tree", u"В ёлках темно.")}) {
            ASSERT_EQ(studyList_.Add(std::move(record)), StudyAddition::Added);
        }
        Open("apple=Apfel\r\ncat=Katze\r\n");
    }

    void SelectStudyRow() {
        ASSERT_EQ(logic_.StudyRow(), 2u);
        // The fake does not move its own selection when the logic is called directly, so the row
        // is set first, as a click would do.
        window_.dictionaryRow = 2;
        logic_.OnDictionarySelected(2);
    }
    // Takes the number of rows from the window but their texts from the logic, so the two have to
    // agree.
    Texts Rows() const {
        Texts rows;
        for (std::size_t i = 0; i < window_.rowCount; ++i) {
            rows.push_back(logic_.WordRowText(i));
        }
        return rows;
    }
    std::string OnDisk() const { return files_.files.at(studyFile_); }
};

TEST_F(DictionaryWindowStudyList, StudyRowShowsEveryRecordWithAnEmptySearchField) {
    // Puts text in the field and selects a word, so that the checks below show both being cleared.
    Search(u"apple");
    ASSERT_EQ(window_.selectedRow, 0u);
    SelectStudyRow();

    EXPECT_TRUE(logic_.ShowsStudyList());
    EXPECT_EQ(window_.caption, u"Список для изучения");
    EXPECT_EQ(window_.searchText, u"");
    // Emptying the field starts no search that would come back to the dictionary's rows.
    EXPECT_FALSE(window_.timerRunning);
    EXPECT_EQ(Rows(), (Texts{u"turn it off — выключить", u"go — идти", u"ёлка — fir tree"}));
    EXPECT_EQ(window_.selectedRow, std::nullopt);
    EXPECT_EQ(window_.translation, u"");
}

TEST_F(DictionaryWindowStudyList, SelectedRecordShowsAllItsFieldsAndWritesNoSearchText) {
    SelectStudyRow();
    window_.ClickRow(1);

    EXPECT_EQ(window_.translation,
              u"go -\r\n• идти\r\nФорма в тексте: went\r\n\r\nWe went home.\r\n\r\n"
              u"notepad.exe, 2027-01-04 10:30");
    // A headword written here, as a click in a dictionary does, would act as a filter on the
    // records.
    EXPECT_EQ(window_.searchText, u"");
    EXPECT_FALSE(window_.timerRunning);

    // The form is left out where it is the headword.
    window_.ClickRow(0);
    EXPECT_EQ(window_.translation,
              u"turn it off -\r\n• выключить\r\nФорма в тексте: turn\r\n\r\n"
              u"Please turn it off now.\r\n\r\nnotepad.exe, 2027-01-04 10:30");
}

TEST_F(DictionaryWindowStudyList, SearchTextFiltersRecordsIgnoringCase) {
    // For "o", the third record has the Latin letter only in its program name, the one in its
    // sentence being Cyrillic. Its absence from the result shows that the program name is not
    // searched.
    const struct {
        std::u16string typed;
        Texts rows;
    } cases[] = {
        {u"GO", {u"go — идти"}},
        {u"  ЁЛК ", {u"ёлка — fir tree"}},                   // trimmed, Cyrillic case
        {u"went", {u"go — идти"}},                           // the form in the text
        {u"выкл", {u"turn it off — выключить"}},             // the translation
        {u"home", {u"go — идти"}},                           // the sentence
        {u"o", {u"turn it off — выключить", u"go — идти"}},  // in the list's order
        {u"zzz", {}},
        {u"", {u"turn it off — выключить", u"go — идти", u"ёлка — fir tree"}},
    };
    SelectStudyRow();
    for (const auto& c : cases) {
        Search(c.typed);
        EXPECT_EQ(Rows(), c.rows) << "typed '" << std::string(c.typed.begin(), c.typed.end())
                                  << "'";
    }
}

TEST_F(DictionaryWindowStudyList, FilterKeepsTheSelectedRecordWhileItPasses) {
    SelectStudyRow();
    window_.ClickRow(1);
    // Both this filter and the full list have the record in row 1, so it stays selected with its
    // details on show.
    Search(u"o");
    EXPECT_EQ(window_.selectedRow, 1u);
    EXPECT_EQ(window_.translation.substr(0, 4), u"go -");

    // The selected record does not contain this text and drops out, which clears the selection.
    // Emptying the filter afterwards brings the record back but not its selection.
    Search(u"off");
    EXPECT_EQ(window_.selectedRow, std::nullopt);
    EXPECT_EQ(window_.translation, u"");
    Search(u"");
    EXPECT_EQ(window_.selectedRow, std::nullopt);
}

TEST_F(DictionaryWindowStudyList, DeleteRemovesTheRecordOnDiskAndSelectsTheNext) {
    SelectStudyRow();
    Search(u"o");
    // Row 0 is counted within the filtered rows, so the logic has to map it back to the record.
    window_.ClickRow(0);
    window_.answers = {false};
    logic_.Delete();
    ASSERT_EQ(window_.messages, Texts{u"Удалить \"turn it off\" из списка для изучения?"});
    EXPECT_EQ(studyList_.Entries().size(), 3u);

    window_.answers = {true};
    logic_.Delete();
    EXPECT_EQ(OnDisk().find("turn it off"), std::string::npos);
    // A second list read from the same file shows that the deletion was really written and that
    // the file can still be read.
    EXPECT_EQ(StudyList(files_, studyFile_, [] { return std::string(); }).Entries().size(), 2u);
    // The filter still holds; the next record takes the row.
    EXPECT_EQ(Rows(), Texts{u"go — идти"});
    EXPECT_EQ(window_.selectedRow, 0u);
    EXPECT_EQ(window_.translation.substr(0, 4), u"go -");

    window_.answers = {true};
    // Removes the only record that passes the filter. The list looks empty, yet one record is
    // left, as clearing the search text shows.
    logic_.Delete();
    EXPECT_EQ(Rows(), Texts{});
    EXPECT_EQ(window_.selectedRow, std::nullopt);
    EXPECT_EQ(window_.translation, u"");
    Search(u"");
    EXPECT_EQ(Rows(), Texts{u"ёлка — fir tree"});
    EXPECT_EQ(changes_.committed, 0) << "the dictionaries were not changed";
}

TEST_F(DictionaryWindowStudyList, DeleteWithoutASelectionSaysSo) {
    SelectStudyRow();
    logic_.Delete();
    EXPECT_EQ(window_.messages, Texts{kNoWordToDelete});
    EXPECT_EQ(studyList_.Entries().size(), 3u);
}

TEST_F(DictionaryWindowStudyList, FailedDeleteKeepsTheRecordAndIsToldAndLogged) {
    SelectStudyRow();
    window_.ClickRow(2);
    // Kept to prove that a failed write leaves the file as it was.
    const std::string before = OnDisk();
    // Makes only writes to the study list's file fail.
    files_.failingWrites.insert(studyFile_);
    files_.failureText = "Access denied";
    window_.answers = {true};
    logic_.Delete();

    // The question comes first and the report of the failure second.
    ASSERT_EQ(window_.messages.size(), 2u);
    EXPECT_EQ(window_.messages[1],
              u"Не удалось сохранить изменения:\r\n• список для изучения «/data/StudyList.txt» — "
              u"Access denied\r\nЗапись не удалена.");
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("(Access denied)"), std::string::npos);
    EXPECT_EQ(OnDisk(), before);
    // The record must also survive in memory, with its row still selected, or the window would no
    // longer match the file.
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(window_.selectedRow, 2u);
}

TEST_F(DictionaryWindowStudyList, AddAndChangeLeaveTheListAlone) {
    SelectStudyRow();
    window_.ClickRow(0);
    // Typing here filters the records; it neither names a new word for Add nor opens anything for
    // Change.
    window_.Type(u"new");
    logic_.OnSearchTimer();
    logic_.Add();
    logic_.Change();
    EXPECT_TRUE(window_.messages.empty());
    EXPECT_FALSE(logic_.Editing());
    EXPECT_EQ(studyList_.Entries().size(), 3u);
    // The dictionary opened at the start must not receive the word either.
    EXPECT_EQ(set_.At(0)->EntryCount(), 2u);
}

TEST_F(DictionaryWindowStudyList, ActivationShowsRecordsKeptFromTipsMeanwhile) {
    SelectStudyRow();
    window_.ClickRow(1);
    ASSERT_EQ(studyList_.Add(Record(u"dog", u"dogs", u"собака", u"Dogs bark.")),
              StudyAddition::Added);
    // The window does not watch the list, so the new record shows only once the window is
    // activated.
    EXPECT_EQ(window_.rowCount, 3u);

    logic_.OnActivated();
    EXPECT_EQ(Rows().back(), u"dog — собака");
    // Refilling the rows keeps the selected record.
    EXPECT_EQ(window_.selectedRow, 1u);

    // A dictionary on show is not touched.
    logic_.OnDictionarySelected(0);
    logic_.OnSearchTimer();
    ASSERT_EQ(studyList_.Add(Record(u"cat", u"cats", u"кошка", u"Cats purr.")),
              StudyAddition::Added);
    logic_.OnActivated();
    // The list grew again, but with a dictionary on show, activation leaves its rows as they are.
    EXPECT_EQ(Rows(), (Texts{u"apple", u"cat"}));
}

TEST_F(DictionaryWindowStudyList, BackToADictionaryShowsItsEntriesAgain) {
    SelectStudyRow();
    window_.ClickRow(0);
    window_.dictionaryRow = 0;
    logic_.OnDictionarySelected(0);
    // Coming back starts the search timer; with an empty field, firing it selects nothing.
    logic_.OnSearchTimer();
    EXPECT_FALSE(logic_.ShowsStudyList());
    EXPECT_EQ(Rows(), (Texts{u"apple", u"cat"}));
    EXPECT_EQ(window_.caption, u"English");
    window_.ClickRow(1);
    EXPECT_EQ(window_.translation, u"cat -\r\n• Katze");
}

TEST_F(DictionaryWindowStudyList, SwitchedOffThereIsNoStudyRowAndTheWindowLeavesIt) {
    SelectStudyRow();
    settings_.StudyList = 0;
    EXPECT_EQ(logic_.StudyRow(), std::nullopt);
    // The study row is gone from under the window, which falls back to the first dictionary and
    // fills its rows without waiting for the timer.
    logic_.OnSettingsChanged();
    EXPECT_FALSE(logic_.ShowsStudyList());
    EXPECT_EQ(window_.dictionaryRow, 0u);
    EXPECT_EQ(Rows(), (Texts{u"apple", u"cat"}));

    // The row after the dictionaries is then nothing.
    logic_.OnDictionarySelected(2);
    EXPECT_FALSE(logic_.ShowsStudyList());
    EXPECT_EQ(window_.caption, u"English");
}

// Uses the base fixture, because the set-up of the study list fixture would open two dictionaries.
TEST_F(DictionaryWindowTest, WithoutDictionariesTheStudyRowIsTheFirstAndWaitsForAClick) {
    ASSERT_EQ(studyList_.Add(StudyEntry{u"go", u"went", u"идти", u"We went.", u"a.exe", ""}),
              StudyAddition::Added);
    set_.Load(folder_, files_, nullptr);
    window_.logic = &logic_;
    logic_.OnCreated();
    // The study row exists at index 0 but is not opened by itself, so the word list stays empty
    // until it is chosen.
    EXPECT_EQ(window_.dictionaryRow, std::nullopt);
    EXPECT_EQ(window_.rowCount, 0u);
    ASSERT_EQ(logic_.StudyRow(), 0u);

    logic_.OnDictionarySelected(0);
    EXPECT_EQ(window_.rowCount, 1u);
    EXPECT_EQ(logic_.WordRowText(0), u"go — идти");
}

}  // namespace
}  // namespace vokabix
