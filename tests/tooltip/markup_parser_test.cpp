/*
 * Checks the tree that ParseMarkup builds by comparing its one-line description with an expected
 * string. Each table row goes from UTF-8 to UTF-16, through the parser and through Describe, so a
 * change in the format of Describe breaks these expectations as well. The tables cover well-formed
 * elements, text and entities, broken markup and table repair; two separate tests take the
 * extremes of empty and very deep input.
 */
#include "tooltip/markup_parser.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "markup_describe.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

struct ParseCase {
    const char* name;
    const char* markup;  // UTF-8
    const char* tree;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ParseCase.
// A failing case then prints its name rather than the bytes of three pointers.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseMarkupCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseMarkupCases, BuildsTheExpectedTree) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(Describe(ParseMarkup(Utf8ToUtf16(c.markup))), c.tree);
}

// Numbers are read leniently and bounded: "5px" gives 5, a width of 99999999 becomes 4096, and the
// handle -3 becomes 0. A break without a number has space 1, while an explicit 0 is kept. A cell
// outside a table gets a table and a row around it.
const ParseCase kElements[] = {
    {"TranslationRow",
     "<table><tr><td><span class=word><b>turn</b></span><br=3><span class=value>• "
     "вращать</span></td><td width=7></td><td align=center><icon handle=4242 width=16 "
     "height=16><br><span class=count>1/3</span></td></tr></table>",
     "table(tr(td(span.word(b('turn')) br=3 span.value('• вращать')) td[w=7]() "
     "td[center](icon[4242 16x16] br=1 span.count('1/3'))))"},
    {"LinkWithUnquotedUrl", "<a href=http://example.org/a?b=1>site</a>",
     "a[http://example.org/a?b=1]('site')"},
    {"QuotedAttributes", "<span class=\"word\">x</span><a href='u v'>y</a>",
     "span.word('x') a[u v]('y')"},
    {"TagNamesAndAttributesIgnoreCase", "<B>x</b><TD ALIGN=Right WIDTH=5px>y</TD>",
     "b('x') table(tr(td[w=5 right]('y')))"},
    {"SelfClosingBreak", "a<br/>b<br />c", "'a' br=1 'b' br=1 'c'"},
    {"BreakWithOwnSpace", "a<br=3>b<br=0>c", "'a' br=3 'b' br=0 'c'"},
    {"IconWithoutSizeIsSixteenSquare", "<icon handle=7>", "icon[7 16x16]"},
    {"IconWithBadHandleHasNone", "<icon handle=-3 width=32 height=20>", "icon[0 32x20]"},
    {"HugeSizesAreCapped", "<td width=99999999>x", "table(tr(td[w=4096]('x')))"},
    {"NestedInlineElements", "<span class=value>a <b>b <a href=u>c</a></b> d</span>",
     "span.value('a ' b('b ' a[u]('c')) ' d')"},
};
INSTANTIATE_TEST_SUITE_P(Elements, ParseMarkupCases, testing::ValuesIn(kElements));

// Entities are decoded only in text that has markup: "AT&amp;T" alone stays as written. References
// to zero or to a surrogate such as &#xD800; stay as text. Spaces collapse across element borders
// too, so the space before "c" vanishes because the text before the bold element already ends in
// one.
const ParseCase kText[] = {
    {"PlainTextKeepsEntitiesAsWritten", "AT&amp;T", "'AT&amp;T'"},
    {"PlainTextLineFeedsBreak", "one\r\ntwo\nthree", "'one' br=1 'two' br=1 'three'"},
    {"MarkupLineFeedsBreakAndReturnsVanish", "<b>x</b>\r\nСодержит", "b('x') br=1 'Содержит'"},
    {"SpacesCollapse", "a  \t b <b> c</b>", "'a b ' b('c')"},
    {"LeadingSpacesAfterBreakVanish", "a<br>   b", "'a' br=1 'b'"},
    {"Entities", "<b>&lt;&gt;&amp;&quot;&apos;&nbsp;&#233;&#x44F;&#x1F600;</b>",
     "b('<>&\"'\u00A0éя😀')"},
    {"UnknownOrBrokenEntitiesStay", "<b>AT&T &bogus; &#; &#xD800; &#0; &</b>",
     "b('AT&T &bogus; &#; &#xD800; &#0; &')"},
    {"EntitiesInAttributes", "<a href=\"a?x=1&amp;y=2\">l</a>", "a[a?x=1&y=2]('l')"},
};
INSTANTIATE_TEST_SUITE_P(Text, ParseMarkupCases, testing::ValuesIn(kText));

// What cannot be read as a known tag stays visible as text, but an end tag with nothing to close
// vanishes. In the unterminated quote, the opening tag becomes text and the later </a> is then
// such a stray end tag.
const ParseCase kBroken[] = {
    {"UnknownTagIsText", "<i>x</i>", "'<i>x</i>'"},
    {"LessThanInHeadword", "<b>a<b</b>", "b('a<b')"},
    {"LessThanBeforeSpace", "<b>1 < 2</b>", "b('1 < 2')"},
    {"UnterminatedTag", "<b>x</b><span class=word", "b('x') '<span class=word'"},
    {"UnterminatedQuote", "<a href=\"x>y</a>", "'<a href=\"x>y'"},
    {"TagInterruptedByAnotherTag", "<b <b>x</b>", "'<b ' b('x')"},
    {"StrayEndTagsVanish", "</b>x</span></td></table>", "'x'"},
    {"UnclosedElementsEndWithTheText", "<b><span class=v>x", "b(span.v('x'))"},
    {"EndTagDoesNotReachOutOfCell", "<b><table><tr><td>x</b>y</td></tr></table>z</b>",
     "b(table(tr(td('xy'))) 'z')"},
    {"EmptyTagName", "<>x</ >", "'<>x</ >'"},
    {"OnlyALessThan", "<", "'<'"},
};
INSTANTIATE_TEST_SUITE_P(Broken, ParseMarkupCases, testing::ValuesIn(kBroken));

// Missing end tags are implied by the next cell or row, and only within the innermost table. Text
// directly in a row opens a cell, so the "y" behind a closed cell lands in a second cell of the
// same row.
const ParseCase kTables[] = {
    {"CellClosesTheOpenCell", "<table><tr><td>a<td>b</table>", "table(tr(td('a') td('b')))"},
    {"RowClosesTheOpenRow", "<table><tr><td>a<tr><td>b</table>", "table(tr(td('a')) tr(td('b')))"},
    {"CellOutsideTableMakesOne", "x<td>a</td>y", "'x' table(tr(td('a') td('y')))"},
    {"TextInRowGetsACell", "<table><tr>a<td>b</td></tr></table>", "table(tr(td('a') td('b')))"},
    {"WhitespaceBetweenTableTagsVanishes", "<table>\r\n <tr>\n  <td> a </td>\n </tr>\n</table>",
     "table(tr(td('a ')))"},
    {"NestedTable", "<table><tr><td><table><tr><td>in</td></tr></table>out</td></tr></table>",
     "table(tr(td(table(tr(td('in'))) 'out')))"},
    {"RowInsideNestedCellStartsRowOfInnerTable",
     "<table><tr><td><table><tr><td>a<tr><td>b</table></td><td>c</td></tr></table>",
     "table(tr(td(table(tr(td('a')) tr(td('b')))) td('c')))"},
};
INSTANTIATE_TEST_SUITE_P(Tables, ParseMarkupCases, testing::ValuesIn(kTables));

TEST(ParseMarkup, EmptyTextGivesNoNodes) {
    EXPECT_TRUE(ParseMarkup(u"").empty());
}

// Counts levels of nodes: an empty list is 0 and a list of leaves is 1.
int Depth(const std::vector<MarkupNode>& nodes) {
    int deepest = 0;
    for (const MarkupNode& node : nodes) {
        deepest = std::max(deepest, 1 + Depth(node.children));
    }
    return deepest;
}

TEST(ParseMarkup, DeepNestingIsFlattenedButKeepsTheText) {
    std::u16string markup;
    // Opens 20000 elements and closes none. The bound checked below also matters to Depth and
    // Describe, which recurse once or more per level of the tree.
    for (int i = 0; i < 5000; ++i) {
        markup += u"<table><tr><td><b>";
    }
    markup += u"deep";

    const std::vector<MarkupNode> nodes = ParseMarkup(markup);

    EXPECT_LE(Depth(nodes), 52);
    EXPECT_NE(Describe(nodes).find("'deep'"), std::string::npos);
}

}  // namespace
}  // namespace vokabix
