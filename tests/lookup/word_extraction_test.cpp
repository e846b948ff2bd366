/*
 * Checks extractCandidates against a table of texts with a cursor or a marked range. Each case
 * puts the call's output in front of a candidate already in the list, then compares texts and
 * joints together. The table covers how neighbouring words combine into phrases, how hyphens and
 * spaces join them, what ends the search, and which offsets yield nothing.
 */
#include "lookup/word_extraction.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

#include <string>
#include <vector>

namespace vokabix {
namespace {

using namespace std::string_literals;

struct ExtractionCase {
    const char* name;
    std::u16string text;
    // Offsets count UTF-16 units. Equal start and end mean a cursor; otherwise end is exclusive,
    // so 0 to 7 in "give up smoking" marks "give up".
    std::int32_t start;
    std::int32_t end;
    std::vector<WordCandidate> produced;  // in production order
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const ExtractionCase& c, std::ostream* out) {
    *out << c.name;
}

// "turn it off [4 7]": readable in a failure message, unlike the raw UTF-16.
template <typename Candidates>
std::vector<std::string> Describe(const Candidates& candidates) {
    std::vector<std::string> lines;
    for (const WordCandidate& candidate : candidates) {
        std::string joints;
        for (std::int32_t joint : candidate.joints) {
            joints += joints.empty() ? "" : " ";
            joints += std::to_string(joint);
        }
        lines.push_back(Utf16ToUtf8(candidate.text) + " [" + joints + "]");
    }
    return lines;
}

class ExtractCandidates : public testing::TestWithParam<ExtractionCase> {};

TEST_P(ExtractCandidates, ProducesTheWordThenItsPhrasesAtTheFront) {
    const ExtractionCase& c = GetParam();
    // This entry is in the list beforehand, so the test also proves that extraction keeps older
    // candidates and leaves them behind the new ones.
    const WordCandidate earlier{u"earlier", {}};
    CandidateList list{earlier};

    extractCandidates({c.text, c.start, c.end}, list);

    // Every new candidate goes to the front, so the last one produced ends up first. The reverse
    // iterators turn production order into list order.
    CandidateList expected(c.produced.rbegin(), c.produced.rend());
    expected.push_back(earlier);
    EXPECT_EQ(Describe(list), Describe(expected));
}

// A joint is the offset, within the candidate's own text, of a space between joined words. In
// "please turn it" the spaces stand at 6 and 11, hence {6, 11}. Runs of white space become one
// space before joints are counted, so "it's   raining\r\ncats" gives {4, 12}. A hyphen makes no
// joint, and neither does a space inside the marked range: marking "turn it" gives {} for it and
// {6} once "please" is added. The s suffix keeps the characters after an embedded NUL in the
// literal.
const ExtractionCase kCases[] = {
    {"CursorInsideWord",
     u"please turn it off now",
     8,
     8,
     {{u"turn", {}},
      {u"please turn", {6}},
      {u"turn it", {4}},
      {u"turn off", {4}},
      {u"turn it off", {4, 7}},
      {u"please turn it", {6, 11}}}},
    {"CursorJustAfterSpace", u"please turn it off now", 12, 12, {}},
    {"CursorOnSpaceAfterWord",
     u"please turn it off now",
     6,
     6,
     {{u"please", {}}, {u"please turn", {6}}, {u"please it", {6}}, {u"please turn it", {6, 11}}}},
    {"HyphenatedNeighbourBehind",
     u"a well-known fact",
     8,
     8,
     {{u"known", {}}, {u"known fact", {5}}, {u"well-known", {}}}},
    {"CursorAfterFirstSpace", u"a well-known fact", 2, 2, {}},
    {"HyphensOnBothSides",
     u"one-to-one",
     4,
     4,
     {{u"to", {}}, {u"one-to", {}}, {u"to-one", {}}, {u"one-to-one", {}}}},
    {"ForwardNeighbourSwallowsHyphens", u"one-to-one", 0, 0, {{u"one", {}}, {u"one-to-one", {}}}},
    {"CursorOnHyphen", u"well-known", 4, 4, {{u"well", {}}, {u"well-known", {}}}},
    {"DoubleHyphenEndsWindow", u"well--known", 0, 0, {{u"well", {}}}},
    {"LongCompound", u"state-of-the-art design", 0, 0, {{u"state", {}}, {u"state-of-the-art", {}}}},
    {"CommaEndsWindow", u"hello, world", 5, 5, {{u"hello", {}}}},
    {"SpaceRunsCollapse",
     u"it's   raining\r\ncats",
     8,
     8,
     {{u"raining", {}},
      {u"it's raining", {4}},
      {u"raining cats", {7}},
      {u"it's raining cats", {4, 12}}}},
    {"ApostropheInsideWord", u"don't stop", 2, 2, {{u"don't", {}}, {u"don't stop", {5}}}},
    {"MarkedRangeKeepsItsSpaces",
     u"give up smoking",
     0,
     7,
     {{u"give up", {}}, {u"give up smoking", {7}}}},
    {"MarkedRangeLosesTrailingSpaces",
     u"give up  smoking",
     0,
     9,
     {{u"give up", {}}, {u"give up smoking", {7}}}},
    {"MarkedRangeGrowsToWholeWords",
     u"please turn it",
     9,
     13,
     {{u"turn it", {}}, {u"please turn it", {6}}}},
    {"MarkedPunctuationStaysAsMarked",
     u"a (b) c",
     2,
     5,
     {{u"(b)", {}}, {u"a (b)", {1}}, {u"(b) c", {3}}, {u"a (b) c", {1, 5}}}},
    {"UnderscoreEndsWindow", u"snake_case", 0, 0, {{u"snake", {}}}},
    {"DigitsBelongToWords", u"mp3", 0, 0, {{u"mp3", {}}}},
    {"NumberAmongWords",
     u"page 42 now",
     6,
     6,
     {{u"42", {}}, {u"page 42", {4}}, {u"42 now", {2}}, {u"page 42 now", {4, 7}}}},
    {"TwoWordsBehind",
     u"one two three",
     10,
     10,
     {{u"three", {}}, {u"two three", {3}}, {u"one three", {3}}, {u"one two three", {3, 7}}}},
    {"WindowReachesFourTokensEachWay",
     u"a b c d e f g",
     7,
     7,
     {{u"d", {}},
      {u"c d", {1}},
      {u"d e", {1}},
      {u"b d", {1}},
      {u"b c d", {1, 3}},
      {u"d f", {1}},
      {u"d e f", {1, 3}},
      {u"c d e", {1, 3}}}},
    {"SelectionAtStartOfText",
     u"turn it off now",
     0,
     0,
     {{u"turn", {}}, {u"turn it", {4}}, {u"turn off", {4}}, {u"turn it off", {4, 7}}}},
    {"Cyrillic",
     u"мама мыла раму",
     6,
     6,
     {{u"мыла", {}}, {u"мама мыла", {4}}, {u"мыла раму", {4}}, {u"мама мыла раму", {4, 9}}}},
    {"LineFeedAtCursorDoesNotStop", u"word\nnext", 4, 4, {{u"word", {}}, {u"word next", {4}}}},
    {"CarriageReturnAtCursor", u"word\r\nnext", 4, 4, {}},
    {"CursorOnTerminatingNul", u"word", 4, 4, {}},
    {"TextEndsAtFirstNul", u"one\0two"s, 5, 5, {}},
    {"CursorOnEmbeddedNul", u"one\0two"s, 3, 3, {}},
    {"EmptyText", u"", 0, 0, {}},
    {"EndBeforeStart", u"turn it off", 3, 2, {}},
    {"WhiteSpaceRange", u"a \t\r\n b", 1, 6, {}},
    {"NoBreakAndIdeographicSpaceRange", u"a\u00A0\u3000\u2003b", 1, 4, {}},
    {"FormFeedAndVerticalTabRange", u"a\v\fb", 1, 3, {}},
    {"NextLineIsNoRangeSpace", u"a\u0085b", 1, 2, {{u"a\u0085b", {}}}},
    {"NegativeOffsets", u"turn", -1, -1, {}},
    {"RangeStartingBeforeText", u"turn", -2, 3, {}},
    {"OffsetsBeyondText", u"turn", 2, 9, {}},
};

// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, ExtractCandidates, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vokabix
