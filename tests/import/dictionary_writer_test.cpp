/*
 * Checks the step that turns a DictionaryBuilder into a .dic and .cfg pair. The first tests
 * compare the contents made in memory with literal text, or with the order a DictionaryIndex
 * gives; the later ones write to a folder and compare the files with those same contents.
 * DicContents thus serves as the yardstick for the file tests, and a mistake in it has to be
 * caught by the earlier ones. Most checks run for UTF-16 and for an eight-bit code page, since the
 * two differ in the mark, the bytes and the key comparison.
 */
#include "import/dictionary_writer.h"

#include <gtest/gtest.h>

#include "dictionaries/dic_writer.h"
#include "dictionaries/dictionary_index.h"
#include "dictionaries/fake_file_system.h"
#include "import/import_test_support.h"
#include "temp_folder.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// Gives the bytes without the byte-order mark; a caller that expects a whole file adds FF FE
// itself.
std::string Utf16Bytes(std::u16string_view text) {
    return TextToBytes(text, kUtf16CodePage).bytes;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entries are added out of key order, with two headwords that differ just in case, so that the
// writer has to sort them and must keep both. A new builder comes from each call, so tests can
// change theirs freely.
DictionaryBuilder SampleBuilder(int codePage) {
    DictionaryBuilder builder(codePage);
    builder.Add({u"b", {u"бэ"}});
    builder.Add({u"Apple", {u"Яблоко"}});
    builder.Add({u"apple", {u"яблоко", u"яблоня"}});
    builder.Add({u"ab", {u"аб"}});
    builder.Describe({u"Пример", u"http://example.org", u"Маленький словарь", "English"});
    return builder;
}

// Case decides only between headwords that are otherwise equal, and then small letters come first:
// "ab", "apple", "Apple", "b". Plain byte order would put "Apple" at the front. The eight-bit file
// has the same lines and no mark.
TEST(DictionaryWriterTest, DicContents_WritesTheSavedLayoutInKeyOrder) {
    EXPECT_EQ(
        DicContents(SampleBuilder(kUtf16CodePage)),
        "\xFF\xFE" + Utf16Bytes(u"ab=аб\r\napple=яблоко\tяблоня\r\nApple=Яблоко\r\nb=бэ\r\n"));
    EXPECT_EQ(
        DicContents(SampleBuilder(1251)),
        TextToBytes(u"ab=аб\r\napple=яблоко\tяблоня\r\nApple=Яблоко\r\nb=бэ\r\n", 1251).bytes);
}

// "яю" is FF FE in Windows-1251: the file must not read as UTF-16.
TEST(DictionaryWriterTest, DicContents_NeverBeginsAnEightBitFileWithTheMarksBytes) {
    DictionaryBuilder builder(1251);
    builder.Add({u"яюх", {u"кот"}});
    // A line with an empty headword and translation goes in front, so the file starts with "="
    // instead of FF FE.
    EXPECT_EQ(DicContents(builder), "=\r\n" + TextToBytes(u"яюх=кот\r\n", 1251).bytes);
}

// The order the dictionary itself keeps is the oracle: headwords decided past the 8-byte
// prefix, equal prefixes, case, a prefix of another, Cyrillic; given sorted (each new, no
// sort), reversed and shuffled (sorted by the writer), and with a repeat after a sorted run,
// which must still merge.
TEST(DictionaryWriterTest, DicContents_KeepsTheDictionarysOwnKeyOrder) {
    // Eight Latin letters fill the 8-byte prefix exactly in Windows-1251, but in UTF-16 four
    // already do. The words run to eight letters and beyond, so in both encodings some pairs are
    // told apart only by what follows the prefix.
    const std::vector<std::u16string> headwords = {
        u"abcdefgh",   u"abcdefghb", u"abcdefgha", u"ABCDEFGHA", u"abcdefgh-", u"Abcdefgh",
        u"abcdefghij", u"abcdefgi",  u"ёлка",      u"Ёлка",      u"елка",      u"ЕЛКА",
        u"жжжжжжжжя",  u"жжжжжжжжЯ", u"жжжжжжжжа", u"a",         u"A",         u"zz"};
    for (const int codePage : {kUtf16CodePage, 1251}) {
        DictionaryIndex index(KeyOrder(codePage == kUtf16CodePage));
        for (const std::u16string& headword : headwords) {
            // The translation is made from the headword, so a sort that moved headwords without
            // their translations would show up in the comparison.
            index.Insert(TextToBytes(headword, codePage).bytes,
                         TextToBytes(u"t" + headword, codePage).bytes);
        }
        const std::string expected = DicFileContents(index, 0);
        // The order is read back from the index, not written by hand, so it holds for whichever
        // code page the loop is at.
        std::vector<std::u16string> sorted;
        for (const DictEntry& entry : index) {
            sorted.push_back(BytesToText(entry.Headword(), codePage));
        }
        const std::vector<std::u16string> reversed(sorted.rbegin(), sorted.rend());
        const std::vector<std::u16string>* orders[] = {&headwords, &sorted, &reversed};
        for (const std::vector<std::u16string>* given : orders) {
            DictionaryBuilder builder(codePage);
            for (const std::u16string& headword : *given) {
                builder.Add({headword, {u"t" + headword}});
            }
            EXPECT_EQ(DicContents(builder), expected) << codePage;
        }
        DictionaryBuilder repeated(codePage);
        for (const std::u16string& headword : sorted) {
            repeated.Add({headword, {u"t" + headword}});
        }
        // Repeating a headword that is not the last one makes the builder find it among earlier
        // entries, where comparing with the previous headword would miss it.
        repeated.Add({sorted[1], {u"again"}});
        EXPECT_EQ(repeated.EntryCount(), sorted.size()) << codePage;
        // Entries are numbered in the order they were added, so the merged one is still number 1
        // and the new translation follows the old after a TAB.
        EXPECT_EQ(repeated.Entry(1).translation,
                  TextToBytes(u"t" + sorted[1] + u"\tagain", codePage).bytes)
            << codePage;
    }
}

// The .cfg is in Windows-1251 even when the dictionary is UTF-16. The newline in the description
// becomes a space, because each field takes one line. Empty fields give no line, and code page
// 1252 adds a codepage line that UTF-16 does not.
TEST(DictionaryWriterTest, CfgContents_GivesEveryFieldInWindows1251) {
    const SourceInfo info{u"Пример", u"http://example.org", u"Маленький\nсловарь", "English"};
    EXPECT_EQ(CfgContents(info, kUtf16CodePage),
              TextToBytes(u"title=Пример\r\nsource=http://example.org\r\n"
                          u"description=Маленький словарь\r\nmorphology=English\r\n",
                          1251)
                  .bytes);
    EXPECT_EQ(CfgContents({u"T", {}, {}, {}}, 1252), "title=T\r\ncodepage=1252-1252\r\n");
}

// The input is 100 words of five characters each, space included. Eighty words are kept, 4 + 79 *
// 5 = 399 characters, and the ellipsis, byte 85 in Windows-1251, makes 400. The cut falls after a
// whole word, with no space before the ellipsis.
TEST(DictionaryWriterTest, CfgContents_ShortensALongDescriptionAtAWord) {
    std::u16string words;
    std::string kept;
    for (int i = 0; i < 100; ++i) {
        words += u"word ";
        kept += i < 80 ? (i == 0 ? "word" : " word") : "";
    }
    EXPECT_EQ(CfgContents({{}, {}, words, {}}, kUtf16CodePage), "description=" + kept + "\x85\r\n");
}

class WriteImportedDictionaryTest : public ::testing::Test {
protected:
    // Title and morphology are empty, so the builder's own description is used unless a test sets
    // them.
    ImportTarget Target(bool force) const { return {folder_.path(), u"sample", {}, {}, force}; }

    TempFolder folder_;
};

TEST_F(WriteImportedDictionaryTest, Write_PutsDicAndCfgIntoTheFolder) {
    ImportTarget target = Target(false);
    // Title and morphology given in the target win over those of the builder, while source and
    // description, not set here, still come from the builder.
    target.title = u"Другое";
    target.morphology = "Russian";
    ASSERT_EQ(WriteImportedDictionary(SampleBuilder(kUtf16CodePage), target, RealFileSystem()),
              std::nullopt);
    EXPECT_EQ(ReadAll(folder_.path() / "sample.dic"), DicContents(SampleBuilder(kUtf16CodePage)));
    EXPECT_EQ(ReadAll(folder_.path() / "sample.cfg"),
              TextToBytes(u"title=Другое\r\nsource=http://example.org\r\n"
                          u"description=Маленький словарь\r\nmorphology=Russian\r\n",
                          1251)
                  .bytes);
}

// Writing once the builder's headword table is gone gives the same pair, merged entries and
// all.
TEST_F(WriteImportedDictionaryTest, WriteImportedEntries_WritesWhatTheBuilderHeld) {
    for (const int codePage : {kUtf16CodePage, 1251}) {
        DictionaryBuilder builder = SampleBuilder(codePage);
        // "b" already has "бэ", so the repeated translation is dropped and just "би" is added:
        // "b=бэ\tби".
        builder.Add({u"b", {u"бэ", u"би"}});
        // More entries than one chunk of them holds.
        for (int i = 0; i < 10000; ++i) {
            // 7919 shares no factor with 10000, so the products give each number from 0 to 9999
            // once, in a scattered order: 0, 7919, 5838 and so on. The entries are all new ones
            // and arrive unsorted.
            builder.Add({u"w" + Utf8ToUtf16(std::to_string(i * 7919 % 10000)), {u"t"}});
        }
        // The expected contents are taken before the write, as WriteImportedEntries gives up the
        // builder's headword table. Info() is still read afterwards.
        const std::string dic = DicContents(builder);
        // Force is needed for the second code page, which writes over the files of the first.
        ASSERT_EQ(WriteImportedEntries(builder, Target(true), RealFileSystem()), std::nullopt);
        EXPECT_EQ(ReadAll(folder_.path() / "sample.dic"), dic) << codePage;
        EXPECT_NE(dic.find(TextToBytes(u"b=бэ\tби\r\n", codePage).bytes), std::string::npos);
        EXPECT_EQ(ReadAll(folder_.path() / "sample.cfg"), CfgContents(builder.Info(), codePage));
    }
}

TEST_F(WriteImportedDictionaryTest, Write_KeepsAnExistingDictionaryUnlessForced) {
    // The old text serves as plain bytes for the comparison; a refused write must leave them as
    // they are and add no .cfg either.
    WriteBytes(folder_.path() / "sample.dic", "old=старый\r\n");
    const auto refused =
        WriteImportedDictionary(SampleBuilder(1251), Target(false), RealFileSystem());
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->message.find("--force"), std::string::npos);
    EXPECT_EQ(ReadAll(folder_.path() / "sample.dic"), "old=старый\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "sample.cfg"));

    ASSERT_EQ(WriteImportedDictionary(SampleBuilder(1251), Target(true), RealFileSystem()),
              std::nullopt);
    EXPECT_EQ(ReadAll(folder_.path() / "sample.dic"), DicContents(SampleBuilder(1251)));
}

// Megabytes of entries go out in several pieces: the file is the layout all the same, and
// a write failing in a later piece leaves the old file alone and no temporary behind.
TEST_F(WriteImportedDictionaryTest, Write_ALargeDictionaryGoesOutInPiecesAsTheLayout) {
    for (const int codePage : {kUtf16CodePage, 1251}) {
        DictionaryBuilder builder(codePage);
        builder.Add({u"яюх", {u"the first headword begins with the mark's bytes in 1251"}});
        // An entry longer than a piece, first in key order, which goes out in its parts.
        const std::u16string huge(std::size_t{1} << 20, u'ж');
        for (int i = 0; i < 60000; ++i) {
            // 7919 shares no factor with 60000 either, so each number comes once and unsorted, and
            // the largest product, about 475 million, still fits an int.
            builder.Add({u"слово" + Utf8ToUtf16(std::to_string(i * 7919 % 60000)),
                         {u"перевод номер " + Utf8ToUtf16(std::to_string(i)), u"второй"}});
            if (i == 30000) {
                // "слово" is the beginning of the other numbered headwords and so sorts before
                // them, although it is added halfway through. Its translation alone is 1 MB in
                // Windows-1251 and 2 MB in UTF-16.
                builder.Add({u"слово", {huge, u"конец"}});
            }
        }
        ASSERT_EQ(WriteImportedDictionary(builder, Target(true), RealFileSystem()), std::nullopt);
        const std::string expected = DicContents(builder);
        ASSERT_GT(expected.size(), std::size_t{3} << 20);
        const std::string hugeLine = TextToBytes(u"слово=" + huge + u"\tконец\r\n", codePage).bytes;
        // The line must start the file, at 0 in the eight-bit one or at 2 after the mark. A line
        // not found gives npos, the largest value, which fails the check too. An added "=" line
        // would move it to 3, and none is due, as "яюх" does not come first in key order.
        EXPECT_TRUE(expected.find(hugeLine) <= 2) << codePage;
        EXPECT_EQ(ReadAll(folder_.path() / "sample.dic"), expected) << codePage;

        FakeFileSystem files;
        files.files["/d/sample.dic"] = "old=старый\r\n";
        // Creating the temporary and its first piece go well; the second piece fails.
        files.failAtStep = 3;
        ImportTarget target = Target(true);
        target.folder = "/d";
        ASSERT_TRUE(WriteImportedDictionary(builder, target, files)) << codePage;
        // Comparing the whole map shows both that the old file kept its bytes and that no other
        // file is left beside it.
        EXPECT_EQ(
            files.files,
            (std::map<std::filesystem::path, std::string>{{"/d/sample.dic", "old=старый\r\n"}}))
            << codePage;
    }
}

TEST_F(WriteImportedDictionaryTest, Write_LeavesNothingBehindWhenTheFolderCannotBeWritten) {
    ImportTarget target = Target(false);
    // The folder is never created. Its parent must still be empty afterwards, which shows that the
    // writer neither made the folder nor left a temporary next to it.
    target.folder = folder_.path() / "missing";
    const auto error = WriteImportedDictionary(SampleBuilder(1251), target, RealFileSystem());
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("sample.dic: cannot be written"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

}  // namespace
}  // namespace vokabix
