/*
 * Checks how the word under a screen point becomes a record: two leading units with the word's
 * start and end, then the text of that word and its neighbours. A table of texts goes through
 * ComposeRichTextAnswer twice, once over a fake object model that is handed its word boundaries
 * and once over FallbackTextDocument, which gets the same characters through fake messages. A
 * second group calls AnswerTextRequest to see when it turns from the model to the fallback. The
 * last tests give the fallback texts that its reading window cannot hold whole.
 */
#include "hooklib/text_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_layout_fakes.h"

namespace vokabix::hook {
namespace {

// The offsets count UTF-16 units within text, not within the whole document, and end is one past
// the word unit. Cases without an answer leave them at 0, and Record does not read them then.
struct Expected {
    AnswerStatus status;
    std::u16string text;
    std::uint16_t start = 0;
    std::uint16_t end = 0;
};

// Each offset takes one unit, so the text begins at index 2: offsets 5 and 8 before "turn it off"
// make 13 units.
std::u16string RecordOf(std::uint16_t start, std::uint16_t end, std::u16string_view text) {
    std::u16string record{static_cast<char16_t>(start), static_cast<char16_t>(end)};
    record += text;
    return record;
}

// A case without an answer expects an empty record rather than two zero offsets, so the table
// tests also check that a refusal leaves nothing behind.
std::u16string Record(const Expected& expected) {
    if (expected.status != AnswerStatus::Answered) {
        return {};
    }
    return RecordOf(expected.start, expected.end, expected.text);
}

struct AnswerCase {
    std::string name;
    std::vector<std::u16string> units;
    std::int32_t line;
    std::int32_t column;
    Expected expected;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure
    // instead of the struct's bytes.
    friend void PrintTo(const AnswerCase& tested, std::ostream* out) { *out << tested.name; }
};

class AnswerTable : public testing::TestWithParam<AnswerCase> {
protected:
    // The parameter is set before the fixture is constructed, so member initializers can read it.
    FakeTextDocument model_{GetParam().units};
    ScreenPoint point_ = GridLayout::ScreenPointOfCell(GetParam().line, GetParam().column);
};

TEST_P(AnswerTable, TextObjectModelGivesTheNineUnitsAroundThePoint) {
    const RichTextAnswer answer = ComposeRichTextAnswer(model_, point_);

    EXPECT_EQ(answer.status, GetParam().expected.status);
    EXPECT_EQ(answer.record, Record(GetParam().expected));
}

TEST_P(AnswerTable, FallbackGivesTheSameAnswer) {
    // The messages get the layout but not the model's bounds, so an equal record means that the
    // fallback cut the same units from the plain characters.
    FakeRichEditMessages messages(model_.Layout());
    FallbackTextDocument fallback(messages);

    const RichTextAnswer answer = ComposeRichTextAnswer(fallback, point_);

    EXPECT_EQ(answer.status, GetParam().expected.status);
    EXPECT_EQ(answer.record, Record(GetParam().expected));
}

// The word's box goes with the answer, so that the tip keeps clear of its line.
TEST(TextAnswer, CarriesTheRowsOfTheWordsLine) {
    FakeTextDocument model({u"one ", u"two ", u"three\r", u"four"});
    FakeRichEditMessages messages(model.Layout());
    FallbackTextDocument fallback(messages);
    for (TextDocument* document :
         {static_cast<TextDocument*>(&model), static_cast<TextDocument*>(&fallback)}) {
        // Cell (1, 1) is the "o" of "four", index 15. The word covers 14 to 18 on the second line,
        // so its rows run from 200 + 16 = 216 to 232.
        const RichTextAnswer answer =
            ComposeRichTextAnswer(*document, GridLayout::ScreenPointOfCell(1, 1));
        ASSERT_EQ(answer.status, AnswerStatus::Answered);
        EXPECT_EQ(answer.wordTopLeft.y, GridLayout::kOrigin.y + GridLayout::kHeight);
        EXPECT_EQ(answer.wordBottomRight.y, GridLayout::kOrigin.y + 2 * GridLayout::kHeight);
        EXPECT_EQ(answer.wordTopLeft.x, GridLayout::kOrigin.x);
    }
}

// Lines and columns count from 0. In FourUnitsEachSide, column 10 falls on "f ", which covers 10
// to 12; four units back is index 2, so "a " drops out and the offsets become 8 and 10. The names
// end up in the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnswerTable,
    testing::Values(
        AnswerCase{"WordUnitHoldsItsSpace",
                   {u"one ", u"two ", u"three"},
                   0,
                   5,
                   {AnswerStatus::Answered, u"one two three", 4, 8}},
        AnswerCase{"FirstWordHasNothingBefore",
                   {u"one ", u"two ", u"three"},
                   0,
                   1,
                   {AnswerStatus::Answered, u"one two three", 0, 4}},
        AnswerCase{"OnTheSpaceAfterAWord",
                   {u"one ", u"two ", u"three"},
                   0,
                   7,
                   {AnswerStatus::Answered, u"one two three", 4, 8}},
        AnswerCase{"ParagraphMarkBecomesASpace",
                   {u"alpha", u"\r", u"beta"},
                   1,
                   2,
                   {AnswerStatus::Answered, u"alpha beta", 6, 10}},
        AnswerCase{"SpacesOpeningAParagraphAreAUnit",
                   {u"one", u"\r", u"  ", u"two"},
                   1,
                   3,
                   {AnswerStatus::Answered, u"one   two", 6, 9}},
        AnswerCase{"FourUnitsEachSide",
                   {u"a ", u"b ", u"c ", u"d ", u"e ", u"f ", u"g ", u"h ", u"i ", u"j ", u"k"},
                   0,
                   10,
                   {AnswerStatus::Answered, u"b c d e f g h i j ", 8, 10}},
        AnswerCase{"PunctuationIsAUnitOfItsOwn",
                   {u"Hello", u", ", u"world", u"!"},
                   0,
                   8,
                   {AnswerStatus::Answered, u"Hello, world!", 7, 12}},
        AnswerCase{"ApostropheStaysInTheWord",
                   {u"don't ", u"stop"},
                   0,
                   2,
                   {AnswerStatus::Answered, u"don't stop", 0, 6}},
        AnswerCase{"CyrillicWords",
                   {u"Привет ", u"мир"},
                   0,
                   8,
                   {AnswerStatus::Answered, u"Привет мир", 7, 10}},
        AnswerCase{
            "RightOfTheLastWordIsNoWord", {u"one ", u"two"}, 0, 12, {AnswerStatus::NotOnWord, u""}},
        AnswerCase{"RightOfAShortLineIsNoWord",
                   {u"alpha ", u"beta", u"\r", u"go"},
                   1,
                   6,
                   {AnswerStatus::NotOnWord, u""}}),
    [](const testing::TestParamInfo<AnswerCase>& tested) { return tested.param.name; });

class AnswerPath : public testing::Test {
protected:
    // The order of the members matters: messages_ keeps a reference to the layout inside model_,
    // and fallback_ is built on messages_.
    FakeTextDocument model_{{u"turn ", u"it ", u"off"}};
    FakeRichEditMessages messages_{model_.Layout()};
    FallbackTextDocument fallback_{messages_};
    ScreenPoint onIt_ = GridLayout::ScreenPointOfCell(0, 5);
    std::u16string expected_ = RecordOf(5, 8, u"turn it off");
};

TEST_F(AnswerPath, ModelAnswersWithoutTheFallback) {
    const RichTextAnswer answer = AnswerTextRequest(&model_, fallback_, onIt_);

    EXPECT_EQ(answer.record, expected_);
    EXPECT_EQ(messages_.calls, 0);
}

// Column 40 is clamped to index 11, the end of the text, where there is no word. That counts as a
// result and not as a failure, so no message may be sent.
TEST_F(AnswerPath, PointOutsideTheWordEndsTheRequestWithoutFallback) {
    const RichTextAnswer answer =
        AnswerTextRequest(&model_, fallback_, GridLayout::ScreenPointOfCell(0, 40));

    EXPECT_EQ(answer.status, AnswerStatus::NotOnWord);
    EXPECT_EQ(messages_.calls, 0);
}

TEST_F(AnswerPath, NoDocumentUsesTheFallback) {
    EXPECT_EQ(AnswerTextRequest(nullptr, fallback_, onIt_).record, expected_);
}

TEST_F(AnswerPath, MissingPointOperationUsesTheFallback) {
    model_.failRangeFromPoint = true;

    EXPECT_EQ(AnswerTextRequest(&model_, fallback_, onIt_).record, expected_);
}

// The range from the point is still obtained here; only the later moves fail, and the request must
// still end with the fallback's full record.
TEST_F(AnswerPath, MissingWordMovesUseTheFallback) {
    model_.failMoves = true;

    EXPECT_EQ(AnswerTextRequest(&model_, fallback_, onIt_).record, expected_);
}

// The text has 11 units, so the record has 13 and 14 with the terminator: 28 bytes, or 2 * 11 + 6.
TEST_F(AnswerPath, RecordSizeIsTwiceTheTextPlusSix) {
    const RichTextAnswer answer = AnswerTextRequest(&model_, fallback_, onIt_);

    // The record goes out with its terminator.
    EXPECT_EQ(2 * answer.record.size() + 2,
              RichTextRecordBytes(std::u16string(u"turn it off").size()));
}

std::u16string Repeated(std::u16string_view piece, int times) {
    std::u16string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(FallbackWindow, ReadsOnlyABoundedWindowOfALongText) {
    const GridLayout layout(Repeated(u"word ", 20000));
    FakeRichEditMessages messages(layout);
    FallbackTextDocument fallback(messages);

    const RichTextAnswer answer =
        ComposeRichTextAnswer(fallback, GridLayout::ScreenPointOfCell(0, 50002));

    // Index 50002 lies in the word that starts at 50000. Four units of 5 come before it, hence
    // offsets 20 and 25 in a text of nine units, cut from 100000 characters.
    EXPECT_EQ(answer.record, RecordOf(20, 25, Repeated(u"word ", 9)));
    EXPECT_LE(messages.longestRead, 2 * FallbackTextDocument::kWindowRadius);
}

TEST(FallbackWindow, WordCutByTheWindowEdgeIsLeftOut) {
    const std::u16string longWord(2000, u'x');
    const GridLayout layout(longWord + u" b c d e");
    FakeRichEditMessages messages(layout);
    FallbackTextDocument fallback(messages);

    const RichTextAnswer answer =
        ComposeRichTextAnswer(fallback, GridLayout::ScreenPointOfCell(0, 2007));

    // The point is on "e", index 2007, with "b ", "c " and "d " before it. The fourth unit back
    // would be the run of x, whose start the window does not reach, so the text begins at "b" and
    // "e" sits at 6.
    EXPECT_EQ(answer.record, RecordOf(6, 7, u"b c d e"));
}

}  // namespace
}  // namespace vokabix::hook
