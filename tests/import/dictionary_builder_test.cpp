#include "import/dictionary_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/dictionary_writer.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

std::u16string Translation(const DictionaryBuilder& builder, std::size_t i) {
    return BytesToText(builder.Entry(i).translation, builder.CodePage());
}

TEST(DictionaryBuilderTest, Add_MergesADuplicateAppendingOnlyItsNewLines) {
    DictionaryBuilder builder(kUtf16CodePage);
    builder.Add({u"cat", {u"кот", u"кошка"}});
    builder.Add({u"dog", {u"собака"}});
    builder.Add({u"cat", {u"кошка", u"тигр"}});
    ASSERT_EQ(builder.EntryCount(), 2u);
    EXPECT_EQ(Translation(builder, 0), u"кот\tкошка\tтигр");
    EXPECT_EQ(builder.Report().merged, 1u);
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
    builder.Add({u"  padded  word ", {u"a\tb\r\nc", std::u16string(u"nul\0end", 7)}});
    ASSERT_EQ(builder.EntryCount(), 1u);
    EXPECT_EQ(BytesToText(builder.Entry(0).headword, kUtf16CodePage), u"padded word");
    EXPECT_EQ(Translation(builder, 0), u"a b c\tnul end");
}

TEST(DictionaryBuilderTest, Add_CountsCharactersTheCodePageCannotHold) {
    DictionaryBuilder builder(1251);
    builder.Add({u"café?", {u"日本 кафе"}});
    ASSERT_EQ(builder.EntryCount(), 1u);
    EXPECT_EQ(builder.Report().replacedCharacters, 3u);
    EXPECT_EQ(builder.Entry(0).headword, "caf??");
}

// A long UTF-16 entry handed over becomes its line in its own buffer: the file is the one a
// copy makes, a repeated headword still merges, and a short or narrow one is copied.
TEST(DictionaryBuilderTest, AddOwned_GivesTheFileThatAddGives) {
    const std::u16string longLine(std::size_t{1} << 19, u'ю');
    for (const int codePage : {kUtf16CodePage, 1251}) {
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
        EXPECT_EQ(Translation(owned, 2), longLine + u"\ta b") << codePage;
        EXPECT_EQ(DicContents(owned), DicContents(copied)) << codePage;
    }
}

}  // namespace
}  // namespace vokabix
