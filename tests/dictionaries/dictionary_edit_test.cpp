/*
 * Edits a dictionary loaded from text in memory and checks what each edit accepts, refuses and
 * leaves behind. Headwords and translations go in as bytes in the encoding of the file, while
 * lookups take UTF-16 text. An edit is refused when the text could not be read back from the file
 * as the same entry, and a refused edit must not make the dictionary dirty. Entries are handled by
 * address, so several tests hold on to a pointer while other entries come and go. The last tests
 * cover the text shown to and taken from the user, and the title.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_text.h"
#include "dictionary_bytes.h"
#include "dictionary_fixture.h"

namespace vokabix {
namespace {

class DictionaryEdit : public DictionaryFixture {};

TEST_F(DictionaryEdit, AddHeadword_InsertsAnEntryWithAnEmptyTranslationInKeyOrder) {
    Load("a=1\r\nc=3\r\n");
    const DictEntry* added = dictionary_.AddHeadword("b");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Translation(), "");
    EXPECT_EQ(dictionary_.Find(u"b"), added);
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(dictionary_.IsDirty());
}

TEST_F(DictionaryEdit, AddHeadword_OfAnExistingHeadwordChangesNothing) {
    Load("a=1\r\n");
    EXPECT_EQ(dictionary_.AddHeadword("a"), nullptr);
    EXPECT_FALSE(dictionary_.IsDirty());
    // Letter case tells headwords apart, so "A" is new next to "a".
    EXPECT_NE(dictionary_.AddHeadword("A"), nullptr);
}

TEST_F(DictionaryEdit, AddHeadword_RefusesWhatTheFileCouldNotHoldAsAHeadword) {
    Load("a=1\r\n");
    using namespace std::string_literals;
    // An empty headword is dropped on reading, "=" would end the headword early, and a NUL would
    // end the whole file there.
    EXPECT_EQ(dictionary_.AddHeadword(""), nullptr);
    EXPECT_EQ(dictionary_.AddHeadword("x=y"), nullptr);
    EXPECT_EQ(dictionary_.AddHeadword("x\0y"s), nullptr);
    EXPECT_FALSE(dictionary_.IsDirty());
    EXPECT_EQ(dictionary_.EntryCount(), 1u);
}

TEST_F(DictionaryEdit, AddHeadword_Utf16ChecksUnitsNotBytes) {
    Load(ByteOrderMark() + Utf16Bytes("a=1\r\n"));
    // U+3D3D is made of "=" bytes but is no "=" unit.
    EXPECT_NE(dictionary_.AddHeadword(Utf16Bytes("\u3D3D")), nullptr);
    EXPECT_EQ(dictionary_.AddHeadword(Utf16Bytes("x=y")), nullptr);
    // Three bytes are no whole number of UTF-16 units.
    EXPECT_EQ(dictionary_.AddHeadword("odd"), nullptr);
}

TEST_F(DictionaryEdit, EntriesKeepTheirIdentityAcrossOtherEdits) {
    Load("b=2\r\nd=4\r\n");
    const DictEntry* kept = dictionary_.Find(u"b");
    // The new headwords fall before, between and after the loaded ones, so the entry's place in
    // the order shifts while its address must not.
    for (const char* word : {"a", "c", "e", "f", "g"}) {
        dictionary_.AddHeadword(word);
    }
    dictionary_.RemoveEntry(*dictionary_.Find(u"d"));
    EXPECT_EQ(dictionary_.Find(u"b"), kept);
    EXPECT_EQ(kept->Translation(), "2");
}

TEST_F(DictionaryEdit, SetTranslation_ReplacesTheTranslation) {
    Load("a=old\r\n");
    const DictEntry* entry = dictionary_.Find(u"a");
    EXPECT_TRUE(dictionary_.SetTranslation(*entry, "new\tlines"));
    EXPECT_EQ(entry->Translation(), "new\tlines");
    // The second call replaces a text that was itself set by an edit, no longer the one from the
    // file.
    EXPECT_TRUE(dictionary_.SetTranslation(*entry, "newer"));
    EXPECT_EQ(entry->Translation(), "newer");
    EXPECT_TRUE(dictionary_.SetTranslation(*entry, ""));
    EXPECT_EQ(entry->Translation(), "");
    EXPECT_TRUE(dictionary_.IsDirty());
}

TEST_F(DictionaryEdit, SetTranslation_WithTheStoredTextLeavesTheDictionaryClean) {
    Load("a=same\r\n");
    // Equal text counts as success but not as a change, so there is nothing to save.
    EXPECT_TRUE(dictionary_.SetTranslation(*dictionary_.Find(u"a"), "same"));
    EXPECT_FALSE(dictionary_.IsDirty());
}

TEST_F(DictionaryEdit, SetTranslation_RefusesLineFeedsAndNuls) {
    Load("a=kept\r\n");
    const DictEntry* entry = dictionary_.Find(u"a");
    using namespace std::string_literals;
    // A line feed would end the entry's line and leave "two" to be read as the start of the next
    // headword; a NUL would cut off all that follows.
    EXPECT_FALSE(dictionary_.SetTranslation(*entry, "one\r\ntwo"));
    EXPECT_FALSE(dictionary_.SetTranslation(*entry, "one\0two"s));
    EXPECT_EQ(entry->Translation(), "kept");
    EXPECT_FALSE(dictionary_.IsDirty());
}

TEST_F(DictionaryEdit, EntriesOfAnotherDictionaryAreRefused) {
    Load("a=1\r\n");
    FakeFileSystem otherFiles;
    // Both dictionaries hold the headword "a", so matching by headword alone would change the
    // wrong entry. The entry itself has to belong to the dictionary.
    otherFiles.files["/other/other.dic"] = "a=other\r\n";
    Dictionary other;
    other.Load(u"other", "/other", otherFiles, nullptr);
    const DictEntry* foreign = other.Find(u"a");
    EXPECT_FALSE(dictionary_.SetTranslation(*foreign, "x"));
    EXPECT_FALSE(dictionary_.RemoveEntry(*foreign));
    EXPECT_EQ(foreign->Translation(), "other");
    EXPECT_EQ(dictionary_.EntryCount(), 1u);
    EXPECT_FALSE(dictionary_.IsDirty());
}

TEST_F(DictionaryEdit, RemoveEntry_TakesOnlyThatEntryOut) {
    Load("a=1\r\nb=2\r\nc=3\r\n");
    EXPECT_TRUE(dictionary_.RemoveEntry(*dictionary_.Find(u"b")));
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(dictionary_.IsDirty());
}

TEST_F(DictionaryEdit, RemoveEntry_OfAnAddedEntryLetsItBeAddedAfresh) {
    Load("");
    const DictEntry* added = dictionary_.AddHeadword("new");
    dictionary_.SetTranslation(*added, "text");
    EXPECT_TRUE(dictionary_.RemoveEntry(*added));
    EXPECT_EQ(dictionary_.Find(u"new"), nullptr);
    const DictEntry* again = dictionary_.AddHeadword("new");
    ASSERT_NE(again, nullptr);
    // The text set before the removal must not come back with the new entry.
    EXPECT_EQ(again->Translation(), "");
}

TEST_F(DictionaryEdit, TextsConvertUnderTheirOwnCodePages) {
    // The byte E9 is "é" in Windows-1252 but "й" in Windows-1251, so the headword comes out right
    // under the first page and the translation under the second.
    Load("caf\xE9=\xEA\xEE\xF4\xE5\r\n", "codepage=1252-1251");
    const DictEntry* entry = dictionary_.Find(u"café");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(dictionary_.HeadwordText(*entry), u"café");
    EXPECT_EQ(dictionary_.TranslationText(*entry, u""), u"кофе");
}

TEST_F(DictionaryEdit, TranslationText_StartsEveryLineWithThePrefix) {
    Load("w=first\tsecond\t\tlast\r\nempty=\r\n");
    // Tabs separate the lines of a stored translation. Two tabs in a row enclose an empty line,
    // which gets the prefix too, and an empty translation still counts as one line.
    EXPECT_EQ(dictionary_.TranslationText(*dictionary_.Find(u"w"), u"\u2022 "),
              u"\u2022 first\r\n\u2022 second\r\n\u2022 \r\n\u2022 last");
    EXPECT_EQ(dictionary_.TranslationText(*dictionary_.Find(u"w"), u""),
              u"first\r\nsecond\r\n\r\nlast");
    EXPECT_EQ(dictionary_.TranslationText(*dictionary_.Find(u"empty"), u"- "), u"- ");
}

struct EditCase {
    std::u16string text;
    std::u16string translation;
};

void PrintTo(const EditCase& tested, std::ostream* out) {
    *out << CaseText(tested.text);
}

class EditTextToTranslation : public testing::TestWithParam<EditCase> {};

TEST_P(EditTextToTranslation, JoinsTheNonEmptyLinesWithTabs) {
    EXPECT_EQ(Dictionary::EditTextToTranslation(GetParam().text), GetParam().translation);
}

// CR, LF and CR LF all end a line, and empty lines vanish. Spaces stay, and so does a tab at the
// start of a line: "\tc" keeps its own behind the one that joins it, hence two in a row. Tabs at
// the end of the text are dropped, so "a\t\t" gives "a".
INSTANTIATE_TEST_SUITE_P(Cases, EditTextToTranslation,
                         testing::Values(EditCase{u"a\r\n\r\nb\r\n", u"a\tb"},
                                         EditCase{u"\r\nx", u"x"}, EditCase{u"", u""},
                                         EditCase{u"\r\n\n\r", u""},
                                         EditCase{u"a\rb\nc", u"a\tb\tc"},
                                         EditCase{u" a b \r\n\tc", u" a b \t\tc"},
                                         EditCase{u"a\t\t\r\n", u"a"}, EditCase{u"one", u"one"}));

TEST(DictionaryTitle, IsTheConfiguredTitleOrTheName) {
    FakeFileSystem files;
    // The name holds a dot itself. The extension has to be added to "x.y", since replacing what
    // follows the dot would look for "x.dic".
    files.files["/d/x.y.dic"] = "a=b";
    Dictionary plain;
    plain.Load(u"x.y", "/d", files, nullptr);
    EXPECT_EQ(plain.Title(false), u"x.y");
    EXPECT_EQ(plain.Title(true), u"x.y.dic");

    files.files["/d/x.y.cfg"] = "title=Named";
    Dictionary titled;
    titled.Load(u"x.y", "/d", files, nullptr);
    EXPECT_EQ(titled.Title(false), u"Named");
    // A configured title is shown as it is; the flag adds ".dic" just to a title taken from the
    // name.
    EXPECT_EQ(titled.Title(true), u"Named");
    EXPECT_EQ(titled.IconPath(), std::filesystem::path("/d/x.y.ico"));
}

}  // namespace
}  // namespace vokabix
