#include "import/line_collector.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include "case_text.h"

namespace vokabix {
namespace {

// The rule spelled out unit by unit: runs of white space become one space, none at the ends.
std::u16string Collapsed(std::u16string_view text) {
    std::u16string out;
    bool owed = false;
    for (const char16_t unit : text) {
        if (IsImportSpace(unit)) {
            owed = !out.empty();
        } else {
            if (owed) {
                out += u' ';
            }
            owed = false;
            out += unit;
        }
    }
    return out;
}

struct OneLineCase {
    std::u16string text;
    std::u16string expected;
};

void PrintTo(const OneLineCase& tested, std::ostream* out) {
    *out << CaseText(tested.text);
}

class OneLineTable : public testing::TestWithParam<OneLineCase> {};

TEST_P(OneLineTable, CollapsesAndTrims) {
    const OneLineCase& c = GetParam();
    EXPECT_EQ(OneLine(c.text), c.expected);
    EXPECT_EQ(IsOneLine(c.text), c.text == c.expected);
    EXPECT_EQ(HasText(c.text), !c.expected.empty());
}

// Eight units go in one step where nothing changes, so the cases put spaces, breaks and
// separators at both sides of the eighth and ninth unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneLineTable,
    testing::Values(
        OneLineCase{u"", u""}, OneLineCase{u" \t\r\n", u""}, OneLineCase{u"one two", u"one two"},
        OneLineCase{u"  padded  word ", u"padded word"},
        OneLineCase{u" abcdefgh ijklmnop", u"abcdefgh ijklmnop"},
        OneLineCase{u"abcdefg  hijklmnopq", u"abcdefg hijklmnopq"},
        OneLineCase{u"abcdefgh  ijklmnopq", u"abcdefgh ijklmnopq"},
        OneLineCase{u"abcdefgh\tijklmnopq", u"abcdefgh ijklmnopq"},
        OneLineCase{u"abcdefg \u2028hijklmnopq", u"abcdefg hijklmnopq"},
        OneLineCase{u"слово\u2029слово слово слово", u"слово слово слово слово"},
        OneLineCase{std::u16string(u"nul\0end of a longer line", 24), u"nul end of a longer line"},
        OneLineCase{u"a\u0001b kept controls are no space", u"a\u0001b kept controls are no space"},
        OneLineCase{u"long line of words ending in a space ",
                    u"long line of words ending in a space"}));

// Every mix of the kinds of unit the collapse tells apart, in lengths around the step.
TEST(LineCollectorTest, OneLineAgreesWithTheRuleOnMixedText) {
    const char16_t kinds[] = {u'a',  u'я', u' ',   u' ',   u'\t', u'\n',
                              u'\r', 0,    0x2028, 0x2029, 1,     u'_'};
    std::mt19937 random(17);
    for (int round = 0; round < 20000; ++round) {
        std::u16string text(random() % 40, u'x');
        for (char16_t& unit : text) {
            unit = random() % (round % 2 == 0 ? 3 : 12) == 0 ? kinds[random() % std::size(kinds)]
                                                             : u'b';
        }
        const std::u16string expected = Collapsed(text);
        ASSERT_EQ(OneLine(text), expected) << round;
        ASSERT_EQ(IsOneLine(text), text == expected) << round;
        ASSERT_EQ(HasText(text), !expected.empty()) << round;
        // Cut anywhere, the pieces give the same line: the space owed crosses the cut.
        const std::size_t cut = text.empty() ? 0 : random() % text.size();
        LineCollector collector;
        collector.Append(std::u16string_view(text).substr(0, cut));
        collector.Append(std::u16string_view(text).substr(cut));
        const ImportLines lines = collector.Take();
        ASSERT_EQ(lines, expected.empty() ? ImportLines{} : ImportLines{expected}) << round;
        ASSERT_TRUE(lines.AllOneLine()) << round;
    }
}

TEST(LineCollectorTest, EndLineStartsANewLineAndDropsEmptyOnes) {
    LineCollector collector;
    collector.Append(u"first line that is long ");
    collector.EndLine();
    collector.EndLine();
    collector.Append(u' ');
    collector.Append(u"second");
    collector.Append(u'\t');
    EXPECT_EQ(collector.Take(), (ImportLines{u"first line that is long", u"second"}));
    collector.Append(u"third");
    EXPECT_EQ(collector.Take(), ImportLines{u"third"});
}

// The caller's lines are replaced whole, whatever they held, from article to article.
TEST(LineCollectorTest, TakeIntoReplacesTheLinesHeldBefore) {
    const std::vector<std::vector<std::u16string>> articles = {
        {u"one", u"two", u"three with more words than the others"},
        {u"four"},
        {},
        {u"five", u"six"},
        // A line longer than any room held before.
        {u"seven", std::u16string(std::size_t{1} << 17, u'x'), u"eight"},
        {u"nine"}};
    LineCollector collector;
    ImportLines lines = {u"held before"};
    for (const std::vector<std::u16string>& article : articles) {
        for (const std::u16string& line : article) {
            collector.Append(line);
            collector.EndLine();
        }
        collector.TakeInto(lines);
        EXPECT_EQ(lines, ImportLines(article));
    }
}

// The lines take their units and a TAB each: the limit counts that, and a collector past it
// throws rather than grow.
TEST(LineCollectorTest, ThrowsOnceItsLinesWouldTakeMoreThanItsLimit) {
    constexpr std::uint64_t kLimit = 64 * 3 * sizeof(char16_t);
    LineCollector collector(kLimit);
    for (int line = 0; line < 64; ++line) {
        collector.Append(u"ab");
        collector.EndLine();
    }
    EXPECT_THROW(collector.Append(u"ab"), ArticleTooLarge);
    LineCollector fresh(kLimit);
    EXPECT_THROW(fresh.Append(std::u16string(kLimit, u'a')), ArticleTooLarge);
    collector.Take();
    collector.Append(u"room again");
    EXPECT_EQ(collector.Take(), ImportLines{u"room again"});
}

// One buffer for all lines: each comes back as it went in, empty ones too, and a TAB in a
// line, which would end it, comes back as a space.
TEST(ImportLinesTest, KeepsEachLineInOrderInOneBuffer) {
    ImportLines lines;
    EXPECT_TRUE(lines.empty());
    lines.push_back(u"first");
    lines.push_back(u"");
    lines.push_back(u"with\ttab");
    lines.push_back(u"last");
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::u16string_view>(lines.begin(), lines.end()),
              (std::vector<std::u16string_view>{u"first", u"", u"with tab", u"last"}));
    EXPECT_EQ(lines.front(), u"first");
    EXPECT_EQ(lines.Joined(), u"first\t\twith tab\tlast\t");
    // The empty line, and the TAB that was white space, make the lines need collapsing.
    EXPECT_FALSE(lines.AllOneLine());
    lines.clear();
    EXPECT_EQ(lines, ImportLines{});
    EXPECT_TRUE((ImportLines{u"one line", u"two"}.AllOneLine()));
    EXPECT_FALSE((ImportLines{u"one line", u"two  spaces"}.AllOneLine()));
    EXPECT_EQ(lines.begin(), lines.end());
}

}  // namespace
}  // namespace vokabix
