#include "import/dictionary_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vokabix
