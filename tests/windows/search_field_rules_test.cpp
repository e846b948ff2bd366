#include "windows/search_field_rules.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

struct BackspaceCase {
    const char* name;
    std::u16string text;
    std::size_t selectionStart;
    std::size_t selectionEnd;
    std::u16string left;
};

void PrintTo(const BackspaceCase& tested, std::ostream* out) {
    *out << tested.name;
}

class CtrlBackspace : public testing::TestWithParam<BackspaceCase> {};

TEST_P(CtrlBackspace, DeletesTheSelectionOrEverythingBeforeTheCaret) {
    const BackspaceCase& c = GetParam();
    std::u16string text = c.text;
    // The range has to come back ordered: the selection 7, 2 gives 2 to 7, as end - start is
    // unsigned and would wrap otherwise. No range leaves the text alone.
    if (const auto range = CtrlBackspaceDeletion(c.selectionStart, c.selectionEnd)) {
        text.erase(range->start, range->end - range->start);
    }
    EXPECT_EQ(text, c.left);
}

// The case names become part of the test names, so they must differ and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CtrlBackspace,
    testing::Values(BackspaceCase{"CaretAfterFirstWord", u"hello world", 5, 5, u" world"},
                    BackspaceCase{"CaretAtTheEnd", u"hello world", 11, 11, u""},
                    BackspaceCase{"CaretAtTheStart", u"hello", 0, 0, u"hello"},
                    BackspaceCase{"Selection", u"hello world", 2, 7, u"heorld"},
                    BackspaceCase{"SelectionMadeBackwards", u"hello world", 7, 2, u"heorld"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PasteRule, OnlyAPasteOverTheWholeContentIsTrimmed) {
    // An empty field counts as covered with nothing selected, but a bare caret at 5 in a text of
    // length 5 does not.
    EXPECT_TRUE(SelectionCoversAll(0, 0, 0));
    EXPECT_TRUE(SelectionCoversAll(0, 5, 5));
    EXPECT_TRUE(SelectionCoversAll(5, 0, 5));
    EXPECT_FALSE(SelectionCoversAll(0, 4, 5));
    EXPECT_FALSE(SelectionCoversAll(5, 5, 5));
    EXPECT_FALSE(SelectionCoversAll(1, 5, 5));
}

TEST(PasteRule, TrimsEveryKindOfWhiteSpaceAtBothEnds) {
    EXPECT_EQ(TrimWhiteSpace(u"  word\r\n"), u"word");
    // The no-break, ideographic and em spaces go too, while the space between the words stays.
    EXPECT_EQ(TrimWhiteSpace(u"\t\u00A0two words\u3000\u2003"), u"two words");
    EXPECT_EQ(TrimWhiteSpace(u" \r\n\t"), u"");
    EXPECT_EQ(TrimTrailingWhiteSpace(u"  cat \t\r\n"), u"  cat");
    EXPECT_FALSE(IsWhiteSpace(u'_'));
    EXPECT_FALSE(IsWhiteSpace(u'\u200B'));
}

}  // namespace
}  // namespace vokabix
