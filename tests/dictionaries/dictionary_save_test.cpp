/*
 * Checks the bytes a Dictionary writes when saved, and what it keeps when saving fails. A typical
 * fixture test puts text at dicPath_ in the fake file system through Load, edits the dictionary or
 * marks it dirty, saves, and compares the bytes returned by Saved. Close also empties the
 * dictionary, while SaveChanges leaves it loaded, so a test that goes on after Close has to load
 * again. The DictionarySaveOnDisk tests use a temporary folder and the real file system instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "dictionary_bytes.h"
#include "dictionary_fixture.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

class DictionarySave : public DictionaryFixture {
protected:
    // at() throws when nothing exists at dicPath_, so a save that created no file fails the test
    // instead of comparing as empty text.
    std::string Saved() const { return files_.files.at(dicPath_); }
};

TEST_F(DictionarySave, CleanDictionaryWritesNothing) {
    Load("b=2\na=1\n");
    EXPECT_TRUE(dictionary_.Close());
    EXPECT_TRUE(files_.writes.empty());
    EXPECT_EQ(Saved(), "b=2\na=1\n");
}

TEST_F(DictionarySave, WritesSortedEntriesWithCrLfAndWithoutWhatParsingDropped) {
    // Three lines vanish in parsing: "=nothing" has no headword, "b=dup" repeats b, and "trailing"
    // reaches the end of the file without an equals sign. "note" has no equals sign either, but a
    // line follows it, so both become one entry with a two-line headword.
    Load("b=2\n=nothing\nApple=A\r\napple=a\nb=dup\nword=\nnote\r\nx=y\ntrailing");
    dictionary_.MarkDirty();
    EXPECT_TRUE(dictionary_.Close());
    // Spellings that differ only in case sort lower case first, so apple comes before Apple
    // although the file had them the other way round.
    EXPECT_EQ(Saved(), "apple=a\r\nApple=A\r\nb=2\r\nnote\r\nx=y\r\nword=\r\n");
    EXPECT_EQ(dictionary_.EntryCount(), 0u);
}

struct LayoutCase {
    // Becomes the end of the test's name through the lambda below, so GoogleTest needs it to be
    // unique and made of letters and digits.
    const char* name;
    std::string file;
    std::string expected;
};

void PrintTo(const LayoutCase& tested, std::ostream* out) {
    *out << tested.name;
}

class DictionarySaveLayout : public DictionaryFixture,
                             public testing::WithParamInterface<LayoutCase> {};

// Lines already in the saved layout are copied in runs; everything around them must come
// out exactly as if each entry were written on its own.
TEST_P(DictionarySaveLayout, WritesEveryEntryInTheSavedLayout) {
    Load(GetParam().file);
    // A freshly loaded dictionary is clean and Close would write nothing, so the file would still
    // hold the input when it is compared.
    dictionary_.MarkDirty();
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(files_.files.at(dicPath_), GetParam().expected);
}

// A line end missing after the last entry is added, and a lone CR there is completed to CR LF, not
// doubled. In "a=1\r\r\n" only the final CR LF ends the line; the CR before it belongs to the
// translation. In DuplicateBetweenRuns the dropped a=2 parts two good lines, so they cannot be
// copied as one piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionarySaveLayout,
    testing::Values(
        LayoutCase{"AlreadySaved", "a=1\r\nb=2\r\nc=3\r\n", "a=1\r\nb=2\r\nc=3\r\n"},
        LayoutCase{"LastLineWithoutLineEnd", "a=1\r\nb=2", "a=1\r\nb=2\r\n"},
        LayoutCase{"LastLineEndingInCr", "a=1\r\nb=2\r", "a=1\r\nb=2\r\n"},
        LayoutCase{"LineFeedOnlyInTheMiddle", "a=1\r\nb=2\nc=3\r\n", "a=1\r\nb=2\r\nc=3\r\n"},
        LayoutCase{"DuplicateBetweenRuns", "a=1\r\na=2\r\nb=3\r\n", "a=1\r\nb=3\r\n"},
        LayoutCase{"OutOfOrderRuns", "c=3\r\nd=4\r\na=1\r\nb=2\r\n",
                   "a=1\r\nb=2\r\nc=3\r\nd=4\r\n"},
        LayoutCase{"CrKeptInTheTranslation", "a=1\r\r\nb=2\r\n", "a=1\r\r\nb=2\r\n"},
        LayoutCase{"MergedHeadwordLines", "note\r\nx=y\r\nz=1\r\n", "note\r\nx=y\r\nz=1\r\n"},
        LayoutCase{"TrailingTextDropped", "a=1\r\ntrailing", "a=1\r\n"},
        LayoutCase{"Utf16", "\xFF\xFE" + Utf16Bytes("b=2\r\na=1\r\nc=3"),
                   "\xFF\xFE" + Utf16Bytes("a=1\r\nb=2\r\nc=3\r\n")}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(DictionarySave, ChangedEntriesBreakTheCopiedRuns) {
    Load("a=1\r\nb=2\r\nc=3\r\nd=4\r\n");
    // Lines a and d stay as loaded while b changes, c goes and bb is inserted, so an unchanged
    // line must be followed by new text and then by another unchanged line.
    dictionary_.SetTranslation(*dictionary_.Find(u"b"), "two");
    dictionary_.RemoveEntry(*dictionary_.Find(u"c"));
    dictionary_.SetTranslation(*dictionary_.AddHeadword("bb"), "new");
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), "a=1\r\nb=two\r\nbb=new\r\nd=4\r\n");
}

TEST_F(DictionarySave, SavedFileReadsBackAsTheEditedIndex) {
    Load(Cp1251("яблоко=apple\r\nгруша=pear\r\n"));
    // The tab keeps the translation on one line in the file; TranslationText shows it as a line
    // break, hence the two lines expected below.
    dictionary_.SetTranslation(*dictionary_.Find(u"груша"), "pear\tpear tree");
    dictionary_.AddHeadword(Cp1251("слива"));
    dictionary_.RemoveEntry(*dictionary_.Find(u"яблоко"));
    ASSERT_TRUE(dictionary_.Close());

    Dictionary reloaded;
    reloaded.Load(u"test", folder_, files_, nullptr);
    ASSERT_EQ(reloaded.EntryCount(), 2u);
    EXPECT_EQ(reloaded.TranslationText(*reloaded.Find(u"груша"), u""), u"pear\r\npear tree");
    EXPECT_NE(reloaded.Find(u"слива"), nullptr);
    EXPECT_EQ(reloaded.Find(u"яблоко"), nullptr);
}

// Edited lines are joined copies in the program, with a separator of two bytes.
TEST_F(DictionarySave, Utf16EditsReadAndSaveAsWholeUnits) {
    Load(ByteOrderMark() + Utf16Bytes("a=1\r\nb=22\r\n"));
    const DictEntry* a = dictionary_.Find(u"a");
    ASSERT_TRUE(dictionary_.SetTranslation(*a, Utf16Bytes("xyz")));
    // This replaces text that was itself an edit, not text from the file, and the shorter uv must
    // leave nothing of xyz behind.
    ASSERT_TRUE(dictionary_.SetTranslation(*a, Utf16Bytes("uv")));
    const DictEntry* c = dictionary_.AddHeadword(Utf16Bytes("c"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Translation(), "");
    ASSERT_TRUE(dictionary_.SetTranslation(*c, Utf16Bytes("w")));
    EXPECT_EQ(dictionary_.Find(u"a"), a);
    EXPECT_EQ(a->Headword(), Utf16Bytes("a"));
    EXPECT_EQ(a->Translation(), Utf16Bytes("uv"));
    EXPECT_EQ(c->Headword(), Utf16Bytes("c"));
    EXPECT_EQ(c->Translation(), Utf16Bytes("w"));
    EXPECT_EQ(dictionary_.Find(u"b")->Translation(), Utf16Bytes("22"));
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), ByteOrderMark() + Utf16Bytes("a=uv\r\nb=22\r\nc=w\r\n"));
}

TEST_F(DictionarySave, Utf16WritesTheMarkAndUnitLineEnds) {
    Load(ByteOrderMark() + Utf16Bytes("b=2\na=1"));
    dictionary_.MarkDirty();
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), ByteOrderMark() + Utf16Bytes("a=1\r\nb=2\r\n"));
}

// In Windows-1251 the bytes FF FE are "яю": a file beginning with them would read as UTF-16.
TEST_F(DictionarySave, EightBitFileNeverBeginsWithTheMarksBytes) {
    // The second headword begins with FF FE and is the lower-case spelling of the first, so it
    // sorts to the front and would open the file with those bytes. The save therefore puts a line
    // "=" before it. That line has no headword, so the next load drops it and the two entries come
    // back alone.
    Load("\xdf\xfe\xf5=1\r\n\xff\xfe\xf5=2\r\n", "codepage=1251-1251\r\n");
    // The second round saves a dictionary loaded from a file that already has the extra line,
    // which must not be lost or written twice.
    for (int save = 0; save < 2; ++save) {
        dictionary_.MarkDirty();
        ASSERT_TRUE(dictionary_.Close());
        EXPECT_EQ(Saved(), "=\r\n\xff\xfe\xf5=2\r\n\xdf\xfe\xf5=1\r\n");
        dictionary_.Load(u"test", folder_, files_, nullptr);
        EXPECT_EQ(Headwords(), (std::vector<std::string>{"\xff\xfe\xf5", "\xdf\xfe\xf5"}));
    }
}

TEST_F(DictionarySave, RemovingEveryEntryWritesAnEmptyFile) {
    Load("a=1\r\nb=2\r\n");
    while (dictionary_.EntryCount() > 0) {
        // Takes begin() anew in each round, so no iterator is held across a removal.
        dictionary_.RemoveEntry(*dictionary_.begin());
    }
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), "");
}

TEST_F(DictionarySave, RemovingEveryUtf16EntryLeavesOnlyTheMark) {
    Load(ByteOrderMark() + Utf16Bytes("a=1\r\n"));
    dictionary_.RemoveEntry(*dictionary_.begin());
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), ByteOrderMark());
}

TEST_F(DictionarySave, MissingFileIsCreatedBySaving) {
    // Loads without the fixture's Load, so no file is at dicPath_ until the save creates one.
    dictionary_.Load(u"test", folder_, files_, nullptr);
    dictionary_.SetTranslation(*dictionary_.AddHeadword("new"), "word");
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), "new=word\r\n");
}

TEST_F(DictionarySave, EmptyFileIsWrittenLikeAMissingOne) {
    Load("");
    dictionary_.AddHeadword("new");
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), "new=\r\n");
}

TEST_F(DictionarySave, FileThatCouldNotBeReadIsNeverOverwritten) {
    // Must come before Load, since it is the reading that has to fail.
    files_.unmappable.insert(dicPath_);
    Load("a=1\r\nb=2\r\n");
    ASSERT_EQ(dictionary_.EntryCount(), 0u);
    EXPECT_EQ(dictionary_.AddHeadword("c"), nullptr);
    dictionary_.MarkDirty();
    EXPECT_FALSE(dictionary_.Close());
    EXPECT_TRUE(files_.writes.empty());
    EXPECT_EQ(Saved(), "a=1\r\nb=2\r\n");
}

TEST_F(DictionarySave, Save_KeepsOldFileWhenWriteFails) {
    Load("a=1\r\n");
    dictionary_.AddHeadword("b");
    files_.failingWrites.insert(dicPath_);
    EXPECT_FALSE(dictionary_.Close());
    EXPECT_EQ(Saved(), "a=1\r\n");
    // Close drops the entries even when the write failed, so the added b is lost; SaveChanges
    // keeps them in the same situation.
    EXPECT_EQ(dictionary_.EntryCount(), 0u);
}

TEST(DictionarySaveOnDisk, ReplacesTheFileAndLeavesNoTemporary) {
    const TempFolder folder;
    { std::ofstream(folder.path() / "words.dic", std::ios::binary) << "b=2\r\na=1\r\n"; }
    // The stream above is a temporary destroyed at the end of its statement, so the file is
    // complete and closed before Load reads it.
    Dictionary dictionary;
    dictionary.Load(u"words", folder.path(), RealFileSystem(), nullptr);
    ASSERT_EQ(dictionary.EntryCount(), 2u);
    dictionary.SetTranslation(*dictionary.Find(u"a"), "one");
    ASSERT_TRUE(dictionary.Close());

    std::ifstream saved(folder.path() / "words.dic", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "a=one\r\nb=2\r\n");
    // One entry in the folder means words.dic alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Saving while the program runs: the window writes on every hide, and the entries it and
// the lookup refer to must stay the same objects with the same text.
TEST_F(DictionarySave, SaveChanges_WritesAndKeepsEveryEntryInPlace) {
    Load("a=1\r\nb=2\r\nc=3\r\n");
    const DictEntry* a = dictionary_.Find(u"a");
    const DictEntry* b = dictionary_.Find(u"b");
    dictionary_.SetTranslation(*b, "two");
    dictionary_.AddHeadword("bb");
    ASSERT_TRUE(dictionary_.SaveChanges());
    EXPECT_EQ(Saved(), "a=1\r\nb=two\r\nbb=\r\nc=3\r\n");
    EXPECT_FALSE(dictionary_.IsDirty());

    // The loop below compares addresses, not text: a headword whose data lies in this mapped range
    // would be left dangling once the mapping is gone, even if it still reads correctly now.
    const std::string_view old = files_.lastMapped;
    EXPECT_EQ(dictionary_.Find(u"a"), a);
    EXPECT_EQ(dictionary_.Find(u"b"), b);
    for (const DictEntry& entry : dictionary_) {
        EXPECT_FALSE(entry.Headword().data() >= old.data() &&
                     entry.Headword().data() < old.data() + old.size())
            << "an entry still borrows from the replaced file";
    }
    EXPECT_EQ(dictionary_.TranslationText(*a, u""), u"1");

    dictionary_.RemoveEntry(*a);
    ASSERT_TRUE(dictionary_.SaveChanges());
    EXPECT_EQ(Saved(), "b=two\r\nbb=\r\nc=3\r\n");
    dictionary_.SetTranslation(*dictionary_.Find(u"c"), "three");
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), "b=two\r\nbb=\r\nc=three\r\n");
}

TEST_F(DictionarySave, SaveChanges_OfACleanDictionaryWritesNothing) {
    Load("a=1\r\n");
    EXPECT_TRUE(dictionary_.SaveChanges());
    EXPECT_TRUE(files_.writes.empty());
}

TEST_F(DictionarySave, SaveChanges_StaysDirtyWhenTheWriteFails) {
    Load("a=1\r\n");
    dictionary_.AddHeadword("b");
    files_.failingWrites.insert(dicPath_);
    EXPECT_FALSE(dictionary_.SaveChanges());
    EXPECT_TRUE(dictionary_.IsDirty());
    EXPECT_EQ(Saved(), "a=1\r\n");
    // The same edit, still pending, must now reach the file without being made again.
    files_.failingWrites.clear();
    ASSERT_TRUE(dictionary_.Close());
    EXPECT_EQ(Saved(), "a=1\r\nb=\r\n");
}

TEST(DictionarySaveOnDisk, SaveChanges_ReplacesTheFileWhileTheDictionaryStaysOpen) {
    const TempFolder folder;
    { std::ofstream(folder.path() / "words.dic", std::ios::binary) << "b=2\r\na=1\r\n"; }
    Dictionary dictionary;
    dictionary.Load(u"words", folder.path(), RealFileSystem(), nullptr);
    dictionary.SetTranslation(*dictionary.Find(u"a"), "one");
    ASSERT_TRUE(dictionary.SaveChanges());
    {
        // The inner block closes this reader before Close replaces the file again; Windows can
        // refuse to replace a file that is open.
        std::ifstream saved(folder.path() / "words.dic", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "a=one\r\nb=2\r\n");
    }
    EXPECT_EQ(dictionary.TranslationText(*dictionary.Find(u"b"), u""), u"2");
    dictionary.SetTranslation(*dictionary.Find(u"b"), "two");
    ASSERT_TRUE(dictionary.Close());
    std::ifstream saved(folder.path() / "words.dic", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "a=one\r\nb=two\r\n");
}

#ifndef _WIN32
// The order file is ours: one planted as a link to a file elsewhere is replaced by a plain
// file, and the file it led to is left alone. (Windows replaces every link as a file.)
TEST(DictionarySaveOnDisk, OrderFileLinkIsReplacedNotWrittenThrough) {
    const TempFolder folder;
    std::filesystem::create_directory(folder.path() / "Dicts");
    { std::ofstream(folder.path() / "Dicts" / "a.dic", std::ios::binary) << "a=1\r\n"; }
    { std::ofstream(folder.path() / "victim.txt", std::ios::binary) << "keep me"; }
    // The relative target is resolved from the folder holding the link, so it leads out of Dicts
    // to victim.txt. Its text names no dictionary, and a.dic joins the set from the folder
    // listing.
    std::filesystem::create_symlink("../victim.txt", folder.path() / "Dicts" / "order");
    DictionarySet set;
    set.Load(folder.path() / "Dicts", RealFileSystem(), nullptr);
    ASSERT_TRUE(set.SaveAndClose().Succeeded());
    // is_symlink looks at the link itself and does not follow it, so it tells a replaced link from
    // one written through.
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path() / "Dicts" / "order"));
    std::ifstream victim(folder.path() / "victim.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep me");
    std::ifstream order(folder.path() / "Dicts" / "order", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(order), {}), "a.dic\r\n");
}
#endif

}  // namespace
}  // namespace vokabix
