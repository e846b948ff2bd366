/*
 * Feeds a DictionaryBuilder headwords with their translation lines, then checks the entries it
 * stores and the counts in its report. Entries are numbered in the order their headwords first
 * came: a repeat adds to the existing entry, and a skipped headword takes no number. An entry is
 * held as bytes in the builder's code page with its lines joined by tabs, so most checks decode it
 * before comparing.
 */
#include "import/dictionary_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/dictionary_writer.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// Decodes with the builder's own code page, so one expected text serves both UTF-16 and 1251
// builders.
std::u16string Translation(const DictionaryBuilder& builder, std::size_t i) {
    return BytesToText(builder.Entry(i).translation, builder.CodePage());
}

TEST(DictionaryBuilderTest, Add_MergesADuplicateAppendingOnlyItsNewLines) {
    DictionaryBuilder builder(kUtf16CodePage);
    builder.Add({u"cat", {u"кот", u"кошка"}});
    builder.Add({u"dog", {u"собака"}});
    builder.Add({u"cat", {u"кошка", u"тигр"}});
    // Stops the test here if the count is off, before an entry is read by its index.
    ASSERT_EQ(builder.EntryCount(), 2u);
    EXPECT_EQ(Translation(builder, 0), u"кот\tкошка\tтигр");
    EXPECT_EQ(builder.Report().merged, 1u);
}

// A headword that comes thousands of times keeps its first lines as they came, and gains each
// line it did not hold before that merge, in order; a line twice in one translation comes
// twice.
TEST(DictionaryBuilderTest, Add_MergesAHeadwordRepeatedManyTimes) {
    DictionaryBuilder builder(kUtf16CodePage);
    builder.Add({u"word", {u"first", u"again", u"again"}});
    std::u16string expected = u"first\tagain\tagain";
    for (int i = 0; i < 3000; ++i) {
        // Unique in each round: the letter cycles every 26 rounds and the run of x grows by one
        // after each cycle, so round 0 gives "own ax" and round 26 "own axx".
        const std::u16string own = u"own " +
                                   std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                                   std::u16string(i / 26 + 1, u'x');
        const std::u16string shared = u"shared " + std::u16string(i % 7 + 1, u'y');
        builder.Add({u"word", {u"first", own, shared, own}});
        expected += u"\t" + own + u"\t";
        // The shared line has only seven forms, all met in rounds 0 to 6; from round 7 on it is a
        // duplicate and adds nothing.
        if (i < 7) {
            expected += shared + u"\t";
        }
        expected += own;
        builder.Add({u"other " + std::u16string(i % 5, u'z'), {u"x"}});
    }
    ASSERT_EQ(builder.EntryCount(), 6u);
    EXPECT_EQ(Translation(builder, 0), expected);
    // "word" merges in all 3000 rounds. The five "other" headwords take the other 3000 adds, of
    // which the first five create entries, leaving 2995 merges.
    EXPECT_EQ(builder.Report().merged, 3000u + 2995u);
}

TEST(DictionaryBuilderTest, Add_SkipsAndReportsHeadwordsTheFileCannotHold) {
    DictionaryBuilder builder(kUtf16CodePage);
    builder.Add({u"a=b", {u"x"}});
    builder.Add({u"two\nlines", {u"x"}});
    builder.Add({u" \t ", {u"x"}});
    builder.Add({u"bare", {u" ", u""}});
    builder.Add({u"kept", {u"x"}});
    EXPECT_EQ(builder.EntryCount(), 1u);
    EXPECT_EQ(builder.Report().skipped, 4u);
    EXPECT_THAT(builder.Report().skippedExamples,
                ElementsAre(Field(&SkippedHeadword::reason, "contains \"=\""),
                            Field(&SkippedHeadword::reason, "contains a line break"),
                            Field(&SkippedHeadword::reason, "is empty"),
                            Field(&SkippedHeadword::reason, "has no translation")));
}

TEST(DictionaryBuilderTest, Add_KeepsEveryLineOnOneLineOfTheFile) {
    DictionaryBuilder builder(kUtf16CodePage);
    // The length 7 is needed because a string built from the bare literal would end at the NUL. A
    // tab inside a line must become a space, since tabs separate lines in the stored translation.
    builder.Add({u"  padded  word ", {u"a\tb\r\nc", std::u16string(u"nul\0end", 7)}});
    ASSERT_EQ(builder.EntryCount(), 1u);
    EXPECT_EQ(BytesToText(builder.Entry(0).headword, kUtf16CodePage), u"padded word");
    EXPECT_EQ(Translation(builder, 0), u"a b c\tnul end");
}

TEST(DictionaryBuilderTest, Add_CountsCharactersTheCodePageCannotHold) {
    DictionaryBuilder builder(1251);
    builder.Add({u"café?", {u"日本 кафе"}});
    ASSERT_EQ(builder.EntryCount(), 1u);
    // One for é and two for 日本; the question mark already in the headword is not counted.
    EXPECT_EQ(builder.Report().replacedCharacters, 3u);
    EXPECT_EQ(builder.Entry(0).headword, "caf??");
}

// A long UTF-16 entry handed over becomes its line in its own buffer: the file is the one a
// copy makes, a repeated headword still merges, and a short or narrow one is copied.
TEST(DictionaryBuilderTest, AddOwned_GivesTheFileThatAddGives) {
    const std::u16string longLine(std::size_t{1} << 19, u'ю');
    for (const int codePage : {kUtf16CodePage, 1251}) {
        // Builds new entries on each call, because AddOwned may take the buffers of those it is
        // given.
        const auto entries = [&] {
            return std::vector<ImportEntry>{{u"  long  word ", {longLine, u"second"}},
                                            {u"short", {u"x"}},
                                            {u"long word", {u"second", u"third"}},
                                            {u"blank", {longLine, u"a  b"}}};
        };
        DictionaryBuilder copied(codePage);
        DictionaryBuilder owned(codePage);
        for (ImportEntry& entry : entries()) {
            copied.Add(entry);
        }
        for (ImportEntry& entry : entries()) {
            owned.AddOwned(std::move(entry));
        }
        ASSERT_EQ(owned.EntryCount(), 3u) << codePage;
        EXPECT_EQ(owned.Report().merged, 1u) << codePage;
        EXPECT_EQ(Translation(owned, 0), longLine + u"\tsecond\tthird") << codePage;
        // "blank" is entry 2, as the third one added merged into entry 0 once its spaces were
        // evened out.
        EXPECT_EQ(Translation(owned, 2), longLine + u"\ta b") << codePage;
        EXPECT_EQ(DicContents(owned), DicContents(copied)) << codePage;
    }
}

}  // namespace
}  // namespace vokabix
