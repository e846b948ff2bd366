/*
 * Runs ReadAutomationText against a fake element tree and a fake text provider, with no real
 * window involved. Each test shapes the provider's text, row wraps or failures, picks a screen
 * point from the provider's own character boxes, and checks the outcome with the text, word box
 * and line box that come back. The provider is shared by the nodes, the client and the budget, so
 * its counters show how far a read got.
 */
#include "capture/automation_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "capture/automation_ports.h"
#include "fake_automation.h"

namespace vokabix {
namespace {

using fake::kCharWidth;
using fake::kRowHeight;

// Large enough that a read in these tests does not run out unless it passes a smaller limit.
constexpr int kNoLimit = 1 << 30;

class AutomationReaderTest : public ::testing::Test {
protected:
    // The first line takes indexes 0 to 19, the line break is 20 and the second line starts at 21.
    // Nodes hold pointers to provider_, so a test can change its text or switches after this and
    // the next read sees it.
    AutomationReaderTest() {
        provider_.text = u"we looked at the map\nof small countries";
        document_.pattern = &provider_;
        document_.calls = &provider_;
    }

    // A point inside character index of the provider's text, dx pixels from its left edge.
    hook::ScreenPoint PointIn(std::int32_t index, int dx = kCharWidth / 2) const {
        // The default dx lands in the middle of the character; 1 and kCharWidth - 1 pick its left
        // and right halves, which matters because a caret position snaps to the nearer edge.
        const TipRect box = provider_.CharBox(index);
        return {box.left + dx, box.top + kRowHeight / 2};
    }
    // Gives the first occurrence, and the word must be in the text: a failed find would come out
    // as -1 after the cast.
    std::int32_t IndexOf(std::u16string_view word) const {
        return static_cast<std::int32_t>(provider_.text.find(word));
    }
    // Without a node the point hits document_ itself. Client and budget are new for each read, but
    // the provider and its call count carry over.
    AutomationRead Read(hook::ScreenPoint point, fake::Node* atPoint = nullptr,
                        int limit = kNoLimit) {
        fake::Client client(atPoint ? atPoint : &document_, &provider_);
        fake::Budget budget(provider_, limit);
        return ReadAutomationText(client, point, budget);
    }
    // Needs a read that has a request; end is the index after the last character, so end - start
    // is the length.
    static std::u16string WordOf(const AutomationRead& read) {
        return read.request->text.substr(
            static_cast<std::size_t>(read.request->start),
            static_cast<std::size_t>(read.request->end - read.request->start));
    }
    void ExpectWord(const AutomationRead& read, std::u16string_view word,
                    std::u16string_view line) const {
        // These assertions leave only this helper when they fail, and the calling test goes on.
        ASSERT_EQ(read.outcome, AutomationOutcome::Read);
        ASSERT_TRUE(read.request.has_value());
        EXPECT_EQ(read.request->text, line);
        EXPECT_EQ(WordOf(read), word);
        // The expected box runs from the left edge of the first letter to the right edge of the
        // last, so the word has to lie on a single row.
        const std::int32_t begin = IndexOf(word);
        const TipRect first = provider_.CharBox(begin);
        const TipRect last = provider_.CharBox(begin + static_cast<std::int32_t>(word.size()) - 1);
        ASSERT_TRUE(read.word.has_value());
        EXPECT_EQ(read.word->left, first.left);
        EXPECT_EQ(read.word->right, last.right);
        EXPECT_EQ(read.word->top, first.top);
        EXPECT_EQ(read.word->bottom, first.bottom);
    }

    fake::Provider provider_;
    fake::Node document_;
};

TEST_F(AutomationReaderTest, ReadsTheWordUnderThePointWithItsLine) {
    // "map" covers indexes 17 to 19, so the three points are at 17, 18 and 19.
    const std::int32_t map = IndexOf(u"map");
    // The left half of the first letter, the middle, and the right half of the last letter,
    // where the degenerate range at the point lies after the word.
    for (const hook::ScreenPoint point :
         {PointIn(map, 1), PointIn(map + 1), PointIn(map + 2, kCharWidth - 1)}) {
        const AutomationRead read = Read(point);
        ExpectWord(read, u"map", u"we looked at the map");
        ASSERT_TRUE(read.line.has_value());
        // Index 0 opens the row, so its left edge is the line's left edge, and the line ends with
        // the "p" of "map".
        const TipRect row = provider_.CharBox(0);
        EXPECT_EQ(read.line->left, row.left);
        EXPECT_EQ(read.line->top, row.top);
        EXPECT_EQ(read.line->right, provider_.CharBox(map + 2).right);
        EXPECT_EQ(read.line->bottom, row.bottom);
    }
    ExpectWord(Read(PointIn(IndexOf(u"countries") + 4)), u"countries", u"of small countries");
}

TEST_F(AutomationReaderTest, APointBetweenWordsOrPastTheLineGivesNothing) {
    // This finds the space at index 12. Its two halves are tried because the nearer edge is the
    // end of "at" for one and the start of "the" for the other, and neither word may be taken.
    const std::int32_t space = IndexOf(u" the");
    const hook::ScreenPoint pastTheLine{PointIn(IndexOf(u"map") + 2).x + 8 * kCharWidth,
                                        PointIn(0).y};
    for (const hook::ScreenPoint point :
         {PointIn(space, 1), PointIn(space, kCharWidth - 1), pastTheLine}) {
        const AutomationRead read = Read(point);
        EXPECT_EQ(read.outcome, AutomationOutcome::Nothing) << point.x;
        EXPECT_FALSE(read.request.has_value());
    }
}

TEST_F(AutomationReaderTest, FindsThePatternOnAParentOrOnAChildUnderThePoint) {
    // A run of text inside the document, two levels down.
    fake::Node run{.parent = &document_, .calls = &provider_};
    // The read has to climb from inner over run to document_ before it meets a pattern.
    fake::Node inner{.parent = &run, .calls = &provider_};
    run.children = {&inner};
    ExpectWord(Read(PointIn(IndexOf(u"small") + 1), &inner), u"small", u"of small countries");

    // A pane whose document is one of its children; the other child is elsewhere.
    fake::Provider elsewhere = provider_;
    fake::Node sidebar{.pattern = &elsewhere, .box = {0, 0, 50, 50}, .calls = &provider_};
    fake::Node pane{.calls = &provider_};
    fake::Node document{.pattern = &provider_, .box = {100, 200, 1000, 400}, .calls = &provider_};
    // The pane has neither a pattern nor a parent, so the text can only come from a child, and the
    // boxes tell the two children apart.
    pane.children = {&sidebar, &document};
    ExpectWord(Read(PointIn(IndexOf(u"looked")), &pane), u"looked", u"we looked at the map");
}

TEST_F(AutomationReaderTest, AnAncestorTooFarUpIsNotAsked) {
    // chain[0] hangs directly under the document, so chain[i] is i + 1 levels below it. The first
    // read starts kAutomationAncestors - 1 levels down and succeeds; the second starts
    // kAutomationAncestors + 1 levels down and gives up.
    fake::Node chain[kAutomationAncestors + 1];
    fake::Node* parent = &document_;
    for (fake::Node& node : chain) {
        node.parent = parent;
        node.calls = &provider_;
        parent = &node;
    }
    EXPECT_EQ(Read(PointIn(0), &chain[kAutomationAncestors - 2]).outcome, AutomationOutcome::Read);
    EXPECT_EQ(Read(PointIn(0), &chain[kAutomationAncestors]).outcome, AutomationOutcome::Nothing);
}

TEST_F(AutomationReaderTest, WithoutAWordUnitTheWordIsCutByCharacterMoves) {
    // The word unit can be missing in two ways, switched off or answering that it is not
    // implemented; both must lead to the same word.
    provider_.wordUnit = false;
    ExpectWord(Read(PointIn(IndexOf(u"looked") + 3)), u"looked", u"we looked at the map");
    provider_.wordUnit = true;
    provider_.wordNotImplemented = true;
    ExpectWord(Read(PointIn(IndexOf(u"small") + 4, kCharWidth - 1)), u"small",
               u"of small countries");
}

TEST_F(AutomationReaderTest, AWrappedParagraphGivesItsTextAndTheWordsRowAsTheLine) {
    provider_.text = u"one two three four five six";
    // A wrap is the index where a new row starts: 8 and 19 here, which gives the rows "one two ",
    // "three four " and "five six". The space before a wrap stays with its row, hence the trailing
    // space expected below.
    provider_.wraps = {IndexOf(u"three"), IndexOf(u"five")};
    const std::int32_t four = IndexOf(u"four");
    // With lines, the visual row; without, the paragraph, the keep-clear box still one row.
    ExpectWord(Read(PointIn(four + 1)), u"four", u"three four ");
    provider_.lineUnit = false;
    const AutomationRead read = Read(PointIn(four + 1));
    ExpectWord(read, u"four", u"one two three four five six");
    ASSERT_TRUE(read.line.has_value());
    EXPECT_EQ(read.line->top, provider_.CharBox(four).top);
    EXPECT_EQ(read.line->bottom, provider_.CharBox(four).bottom);
    // The text is now the whole paragraph, yet the box still begins at "three", the start of the
    // middle row.
    EXPECT_EQ(read.line->left, provider_.CharBox(IndexOf(u"three")).left);
}

TEST_F(AutomationReaderTest, AParagraphTooLongIsCutAroundThePoint) {
    std::u16string text;
    while (text.size() < 3 * static_cast<std::size_t>(kAutomationMaxLine)) {
        text += u"lorem ipsum ";
    }
    text += u"target ";
    // "target " is seven characters long, so this is the index of its "t".
    const std::size_t target = text.size() - 7;
    // Filler follows the word too, so the cut has to work on both sides of the point.
    text += text.substr(0, 2 * kAutomationMaxLine);
    provider_.text = text;
    for (std::size_t wrap = 60; wrap < text.size(); wrap += 60) {
        provider_.wraps.push_back(static_cast<std::int32_t>(wrap));
    }
    provider_.lineUnit = false;
    const AutomationRead read = Read(PointIn(static_cast<std::int32_t>(target) + 2));
    ASSERT_EQ(read.outcome, AutomationOutcome::Read);
    // At most kAutomationReach characters are kept on each side on balance, and start and end must
    // count from the beginning of the cut text for WordOf to find the word.
    EXPECT_LE(read.request->text.size(), 2u * kAutomationReach);
    EXPECT_EQ(WordOf(read), u"target");
}

TEST_F(AutomationReaderTest, PasswordAndOffscreenElementsAreNeverRead) {
    const hook::ScreenPoint point = PointIn(IndexOf(u"map"));
    document_.password = true;
    EXPECT_EQ(Read(point).outcome, AutomationOutcome::Refused);
    document_.password = false;
    document_.offscreen = true;
    EXPECT_EQ(Read(point).outcome, AutomationOutcome::Refused);
    // The field holding the text is the password field, not the run at the point.
    document_.offscreen = false;
    // The check has to cover the element that supplies the text, even when the point hits a
    // harmless child of it.
    document_.password = true;
    fake::Node run{.parent = &document_, .calls = &provider_};
    const AutomationRead read = Read(point, &run);
    EXPECT_EQ(read.outcome, AutomationOutcome::Refused);
    EXPECT_FALSE(read.request.has_value());
}

TEST_F(AutomationReaderTest, ASlowProviderIsLeftOnceTheBudgetIsSpent) {
    provider_.ticksPerCall = 10;
    // At 10 ticks a call, five calls reach 50 and are within 55; the sixth reaches 60 and ends the
    // read.
    const AutomationRead read = Read(PointIn(IndexOf(u"map")), nullptr, 55);
    EXPECT_EQ(read.outcome, AutomationOutcome::Spent);
    EXPECT_FALSE(read.request.has_value());
    // The read stops at the first step past the budget.
    EXPECT_EQ(provider_.calls, 6);

    // The count still holds the six calls of the first read.
    provider_.calls = 0;
    EXPECT_EQ(Read(PointIn(0), nullptr, 0).outcome, AutomationOutcome::Spent);
    EXPECT_EQ(provider_.calls, 0) << "a read already cancelled calls nothing";
}

TEST_F(AutomationReaderTest, StubsOfThePlatformMakeTheSourceUnavailable) {
    // Unavailable is kept apart from Failed, since the platform itself lacks the calls and another
    // process would fare no better.
    provider_.notImplemented = true;
    EXPECT_EQ(Read(PointIn(0)).outcome, AutomationOutcome::Unavailable);
}

TEST_F(AutomationReaderTest, AProviderThatThrowsFailsTheRead) {
    // The exception must end inside the read and come out as an outcome.
    provider_.throws = true;
    const AutomationRead read = Read(PointIn(0));
    EXPECT_EQ(read.outcome, AutomationOutcome::Failed);
    EXPECT_FALSE(read.request.has_value());
}

TEST_F(AutomationReaderTest, NullsWithoutAnErrorGiveNothing) {
    fake::Client noElement(nullptr);
    fake::Budget budget(provider_, kNoLimit);
    EXPECT_EQ(ReadAutomationText(noElement, PointIn(0), budget).outcome,
              AutomationOutcome::Nothing);
    // This node has no pattern, parent or children, so the search ends without an error.
    fake::Node plain{.calls = &provider_};
    EXPECT_EQ(Read(PointIn(0), &plain).outcome, AutomationOutcome::Nothing);
}

}  // namespace
}  // namespace vokabix
