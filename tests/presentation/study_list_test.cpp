/*
 * Checks the study list and the text file behind it: stamping, duplicates, failed writes and lines
 * of another kind. The tests reach the list through Open(), and since the lists share one
 * in-memory file system, a second Open() reads back what the first one wrote, as after a restart.
 */
#include "presentation/study_list.h"

#include <gtest/gtest.h>

#include "dictionaries/fake_file_system.h"

namespace vokabix {
namespace {

const std::filesystem::path kFile = "/data/StudyList.txt";

// Varies just the two fields that decide whether an entry is a duplicate; the stamp stays empty
// for the list to fill in.
StudyEntry Entry(std::u16string headword, std::u16string sentence) {
    return {std::move(headword), u"form", u"перевод", std::move(sentence), u"notepad.exe", ""};
}

class StudyListTest : public testing::Test {
protected:
    StudyList Open() {
        // A fixed clock makes the stamp predictable.
        return StudyList(files_, kFile, [] { return std::string("2027-01-04 10:30"); });
    }

    FakeFileSystem files_;
};

TEST_F(StudyListTest, AddedEntryIsOnDiskStampedAndReadBack) {
    StudyList list = Open();
    ASSERT_EQ(list.Add(Entry(u"turn", u"Turn left.")), StudyAddition::Added);

    StudyEntry expected = Entry(u"turn", u"Turn left.");
    expected.added = "2027-01-04 10:30";
    EXPECT_EQ(files_.files.at(kFile), FormatStudyRecord(expected) + "\r\n");
    EXPECT_EQ(Open().Entries(), std::vector<StudyEntry>{expected});
}

TEST_F(StudyListTest, SameHeadwordAndSentenceIsListedOnce) {
    StudyList list = Open();
    ASSERT_EQ(list.Add(Entry(u"turn", u"Turn left.")), StudyAddition::Added);

    EXPECT_EQ(list.Add(Entry(u"turn", u"Turn left.")), StudyAddition::AlreadyListed);
    EXPECT_EQ(list.Add(Entry(u"turn", u"Turn right.")), StudyAddition::Added);
    EXPECT_EQ(list.Add(Entry(u"left", u"Turn left.")), StudyAddition::Added);
    EXPECT_EQ(Open().Entries().size(), 3u);
    // Four calls to Add but three writes: a duplicate does not touch the file.
    EXPECT_EQ(files_.writes.size(), 3u);
}

TEST_F(StudyListTest, FailedWriteKeepsListAndFileAsTheyWere) {
    StudyList list = Open();
    ASSERT_EQ(list.Add(Entry(u"turn", u"Turn left.")), StudyAddition::Added);
    const std::string before = files_.files.at(kFile);
    files_.failingWrites.insert(kFile);

    EXPECT_EQ(list.Add(Entry(u"left", u"Left.")), StudyAddition::NotSaved);
    EXPECT_FALSE(list.Remove(0));
    // Neither the failed Add nor the failed Remove may change the list, or it would no longer
    // match the file.
    EXPECT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(files_.files.at(kFile), before);
    // Not listed, so a later try may succeed.
    files_.failingWrites.clear();
    EXPECT_EQ(list.Add(Entry(u"left", u"Left.")), StudyAddition::Added);
}

TEST_F(StudyListTest, LinesItCannotReadSurviveItsWrites) {
    files_.files[kFile] = "a line of another kind\n\n";
    StudyList list = Open();
    ASSERT_EQ(list.Add(Entry(u"turn", u"Turn left.")), StudyAddition::Added);
    // Index 0 is the added entry, because the unreadable line is not counted among the entries.
    ASSERT_TRUE(list.Remove(0));

    // The foreign line is kept but rewritten: its "\n" becomes "\r\n", and the blank line after it
    // is dropped.
    EXPECT_EQ(files_.files.at(kFile), "a line of another kind\r\n");
    EXPECT_TRUE(Open().Entries().empty());
}

}  // namespace
}  // namespace vokabix
