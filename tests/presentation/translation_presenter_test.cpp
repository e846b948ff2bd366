/*
 * Drives the presenter through fakes and checks what reaches the tip, the capture controls, the
 * word log and the study list. A test prepares the results, translates some candidate words, then
 * steps, hides or keeps, and reads the recorded calls and the last markup. The fakes keep
 * recording across calls, so tests clear the tip's calls before the step they want to see alone.
 * The second fixture adds a presenter with a study list that shares the tip, results, cursor and
 * settings of the first.
 */
#include "presentation/translation_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/fake_file_system.h"
#include "presentation/translation_markup.h"
#include "presentation_fakes.h"
#include "text/utf8.h"
#include "tooltip/recording_tip.h"

namespace vokabix {
namespace {

using Calls = std::vector<std::string>;

// The form matters to the study list tests; the others leave it empty.
DisplayedResult Result(std::u16string word, std::u16string translation, std::uint32_t icon,
                       std::u16string form = u"") {
    return {std::move(word), std::move(translation), icon, std::move(form)};
}

// A fresh presenter over fakes; the tip opens above right as by default, so the anchor
// is the cursor itself.
class PresenterTest : public testing::Test {
protected:
    PresenterTest() { tip_.SetTipDirection(kTipAboveRight); }

    // Words are given in the order they are produced, and each goes to the front of the list, so
    // {"turn", "turn off"} is looked up as "turn off", "turn". The tip's calls are cleared first,
    // so they show this translation alone; the controls' calls are not.
    void Translate(std::initializer_list<std::u16string> producedWords) {
        CandidateList candidates;
        for (const std::u16string& word : producedWords) {
            candidates.push_front({word, {}});
        }
        tip_.calls.clear();
        presenter_.TranslateCandidates(candidates);
    }

    std::string Shown() const { return Utf16ToUtf8(tip_.shownMarkup); }

    // Reads the text from the count span up to the next tag, or gives an empty string where there
    // is no span. The messages about the study list appear in the same span, so their tests use
    // this too. An escaped &lt; in such a message does not end the text early. Clearing tip_.calls
    // does not touch the markup, so the counter can still be read after that.
    std::string Counter() const {
        const std::string markup = Shown();
        const std::size_t start = markup.find("<span class=count>");
        if (start == std::string::npos) {
            return "";
        }
        const std::size_t from = start + std::string("<span class=count>").size();
        return markup.substr(from, markup.find('<', from) - from);
    }

    // Declaration order matters: the presenter is built from references to the members above it,
    // and the word log from the file system, so both must come after what they use. They are also
    // destroyed before it.
    RecordingTip tip_;
    FakeResults results_;
    FakeCursor cursor_;
    RecordingControls controls_;
    Settings settings_;
    AppendRecordingFileSystem files_;
    WordLog wordLog_{files_, "/program"};
    TranslationPresenter presenter_{tip_, results_, cursor_, &controls_, settings_, wordLog_};
};

TEST_F(PresenterTest, OneResultShowsTheRowWithoutCounterAndLeavesNavigation) {
    results_.prepared = {Result(u"turn", u"вращать", 77)};
    Translate({u"turn"});

    EXPECT_EQ(tip_.calls, (Calls{"ShowTipAt(100, 200)"}));
    // The last two arguments are the 1-based position of the result and the number of results.
    EXPECT_EQ(tip_.shownMarkup, TranslationMarkup(u"turn", u"\u2022 вращать", 77, 1, 1));
    EXPECT_TRUE(presenter_.Shown());
    EXPECT_TRUE(controls_.calls.empty());
}

TEST_F(PresenterTest, LooksUpTheCandidatesUnchanged) {
    Translate({u"turn", u"turn off", u"turn it off"});
    ASSERT_EQ(results_.lookups.size(), 1u);
    // The word produced last comes first, and the lookup must receive the list in just that order.
    const CandidateList expected{{u"turn it off", {}}, {u"turn off", {}}, {u"turn", {}}};
    EXPECT_EQ(results_.lookups[0], expected);
}

TEST_F(PresenterTest, StepsThroughSeveralResultsWithoutWrappingAround) {
    results_.prepared = {Result(u"turn off", u"a", 1), Result(u"turn", u"b", 2),
                         Result(u"turn", u"c", 2)};
    Translate({u"turn", u"turn off"});
    EXPECT_EQ(Counter(), "1/3");
    // Navigation is asked for because there is more than one result; a single result leaves the
    // controls alone.
    EXPECT_EQ(controls_.calls, (Calls{"navigation on"}));

    presenter_.NextResult();
    EXPECT_EQ(Counter(), "2/3");
    presenter_.NextResult();
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_EQ(tip_.shownMarkup, TranslationMarkup(u"turn", u"\u2022 c", 2, 3, 3));

    // At the last result a further step must not even redraw the tip. The index counts from 0, so
    // it stays 2 while the counter reads 3/3.
    tip_.calls.clear();
    presenter_.NextResult();
    EXPECT_TRUE(tip_.calls.empty());
    EXPECT_EQ(presenter_.CurrentIndex(), 2u);

    presenter_.PreviousResult();
    EXPECT_EQ(Counter(), "2/3");
    presenter_.PreviousResult();
    // Two steps back from 3/3 have reached 1/3, so the third has nowhere to go and must leave the
    // tip untouched.
    tip_.calls.clear();
    presenter_.PreviousResult();
    EXPECT_TRUE(tip_.calls.empty());
    EXPECT_EQ(Counter(), "1/3");
}

TEST_F(PresenterTest, SteppingReanchorsAtTheCursor) {
    results_.prepared = {Result(u"a", u"x", 1), Result(u"a", u"y", 1)};
    Translate({u"a"});
    // The cursor is read again at each step, and a negative x, as on a monitor left of the primary
    // one, passes through unchanged.
    cursor_.position = {-300, 40};
    presenter_.NextResult();
    EXPECT_EQ(tip_.calls.back(), "ShowTipAt(-300, 40)");
}

// The tip keeps clear of the line the words were read from while it steps, and the next
// translation, from a source that knows no line, forgets it.
TEST_F(PresenterTest, TheLineReadIsKeptClearWhileSteppingUntilTheNextTranslation) {
    results_.prepared = {Result(u"a", u"x", 1), Result(u"a", u"y", 1)};
    const TipRect line{10, 190, 500, 210};
    // The presenter is called directly because Translate() passes no line.
    presenter_.TranslateCandidates({{u"a", {}}}, line);
    EXPECT_EQ(tip_.shownKeepClear, (TipKeepClear{{100, 200}, line}));
    cursor_.position = {102, 201};
    presenter_.NextResult();
    EXPECT_EQ(tip_.shownKeepClear, (TipKeepClear{{102, 201}, line}));
    // The cursor has not moved since the step, so the missing line is the sole difference from the
    // check before.
    Translate({u"a"});
    EXPECT_EQ(tip_.shownKeepClear, (TipKeepClear{{102, 201}, std::nullopt}));
}

TEST_F(PresenterTest, NewLookupStartsAtTheFirstResult) {
    results_.prepared = {Result(u"a", u"x", 1), Result(u"a", u"y", 1)};
    Translate({u"a"});
    presenter_.NextResult();
    // The first lookup was left at 2/2; the position must not carry over to the next one.
    Translate({u"a"});
    EXPECT_EQ(Counter(), "1/2");
}

TEST_F(PresenterTest, NothingFoundShowsTheSentenceWithTheLookedUpWord) {
    Translate({u"qwe", u"qwe rty"});
    // The word named is the one produced first, which is the last in the candidate list: "qwe",
    // not "qwe rty".
    EXPECT_EQ(tip_.shownMarkup, NotFoundMarkup(u"qwe"));
    EXPECT_TRUE(presenter_.Shown());
}

TEST_F(PresenterTest, NothingFoundWithoutShowNotFoundShowsNothingAndLeavesTheTip) {
    // Changed after the presenter was built, so the presenter must read the settings through its
    // reference and not from a copy made at construction. The empty call list below also rules out
    // a HideTip().
    settings_.ShowNotFound = 0;
    Translate({u"qwe"});
    EXPECT_TRUE(tip_.calls.empty());
    EXPECT_FALSE(presenter_.Shown());
}

TEST_F(PresenterTest, ResultWithoutEntryShowsNothing) {
    // The lookup did return something here, but without an entry. That differs from an empty
    // result list, which would bring up the sentence for words not found.
    results_.prepared = {std::nullopt};
    Translate({u"a"});
    EXPECT_TRUE(tip_.calls.empty());
    EXPECT_FALSE(presenter_.Shown());
}

TEST_F(PresenterTest, HeadwordWithLessThanReachesTheTipUnescaped) {
    results_.prepared = {Result(u"a<b", u"x", 1)};
    Translate({u"a<b"});
    EXPECT_NE(Shown().find("<b>a<b</b>"), std::string::npos);
}

TEST_F(PresenterTest, EmptyCandidateListDoesNothingAtAll) {
    // The log is on and a result is ready, so the lookup, the tip and the log would each leave a
    // trace if the presenter went on with an empty list.
    settings_.WordsLog = 1;
    results_.prepared = {Result(u"a", u"x", 1)};
    Translate({});
    EXPECT_TRUE(results_.lookups.empty());
    EXPECT_TRUE(tip_.calls.empty());
    EXPECT_TRUE(files_.appended.empty());
}

TEST_F(PresenterTest, StepsDoNothingOnceHidden) {
    results_.prepared = {Result(u"a", u"x", 1), Result(u"a", u"y", 1)};
    Translate({u"a"});
    presenter_.HideTranslation();
    EXPECT_EQ(tip_.calls.back(), "HideTip()");
    EXPECT_FALSE(presenter_.Shown());

    // Both results are still prepared; it is the hidden tip that makes the steps do nothing.
    tip_.calls.clear();
    presenter_.NextResult();
    presenter_.PreviousResult();
    EXPECT_TRUE(tip_.calls.empty());
}

TEST_F(PresenterTest, StepWithoutResultsHidesAndEndsNavigation) {
    Translate({u"qwe"});
    // The tip is up, but with the sentence for words not found, so there is nothing to step to.
    // Unlike a step on a hidden tip, this one hides the tip, switches navigation off and stops the
    // double-click timer.
    presenter_.NextResult();
    EXPECT_EQ(tip_.calls.back(), "HideTip()");
    EXPECT_FALSE(presenter_.Shown());
    EXPECT_EQ(controls_.calls, (Calls{"navigation off", "stop double-click timer"}));
}

TEST_F(PresenterTest, WorksWithoutCaptureControls) {
    TranslationPresenter alone{tip_, results_, cursor_, nullptr, settings_, wordLog_};
    // Two results are needed here: with them the presenter would switch navigation on, and that is
    // where it must cope with having no controls.
    results_.prepared = {Result(u"a", u"x", 1), Result(u"a", u"y", 1)};
    alone.TranslateCandidates({{u"a", {}}});
    alone.NextResult();
    EXPECT_EQ(Counter(), "2/2");
}

TEST_F(PresenterTest, LogsTheLookedUpWordFoundOrNot) {
    settings_.WordsLog = 1;
    // No results are prepared for this first translation and one is for the second, yet both must
    // log the same line: the word produced first, ended by CR LF.
    Translate({u"turn", u"turn off"});
    results_.prepared = {Result(u"turn", u"x", 1)};
    Translate({u"turn", u"turn off"});
    ASSERT_EQ(files_.appended.size(), 2u);
    EXPECT_EQ(files_.appended[0].first, std::filesystem::path("/program/WordsLog.txt"));
    EXPECT_EQ(files_.appended[0].second, "turn\r\n");
    EXPECT_EQ(files_.appended[1].second, "turn\r\n");
}

TEST_F(PresenterTest, LogsNothingWhileTheLogIsOff) {
    Translate({u"turn"});
    EXPECT_TRUE(files_.appended.empty());
}

struct AnchorCase {
    const char* name;
    int direction;
    bool balloon;
    TipPoint anchor;
};

void PrintTo(const AnchorCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the fakes and helpers from PresenterTest and adds the parameter, which TEST_P needs.
class AnchorRule : public PresenterTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorRule, MovesOnlyTheBelowRightRectangleOffTheCursor) {
    // Replaces the direction set by the fixture's constructor. Direction and shape must be in
    // place before the translation, since the anchor is worked out when the tip is shown.
    tip_.SetTipDirection(GetParam().direction);
    tip_.SetTipShape(GetParam().balloon);
    results_.prepared = {Result(u"a", u"x", 1)};
    Translate({u"a"});
    const TipPoint anchor = GetParam().anchor;
    EXPECT_EQ(tip_.calls.back(),
              "ShowTipAt(" + std::to_string(anchor.x) + ", " + std::to_string(anchor.y) + ")");
    // What the tip keeps clear of is the cursor itself, wherever the anchor went.
    EXPECT_EQ(tip_.shownKeepClear.point, (TipPoint{100, 200}));
}

// With the cursor at (100, 200), a rectangle opening below right is moved by 6 and 16 to (106,
// 216). A balloon in the same direction, and a rectangle in any other, stays on the cursor.
const AnchorCase kAnchors[] = {
    {"BelowRightRectangle", kTipBelowRight, false, {106, 216}},
    {"BelowRightBalloon", kTipBelowRight, true, {100, 200}},
    {"BelowLeftRectangle", kTipBelowLeft, false, {100, 200}},
    {"AboveRightRectangle", kTipAboveRight, false, {100, 200}},
    {"AboveLeftRectangle", kTipAboveLeft, false, {100, 200}},
};
INSTANTIATE_TEST_SUITE_P(All, AnchorRule, testing::ValuesIn(kAnchors));

TEST_F(PresenterTest, NotFoundTextFollowsTheAnchorRuleToo) {
    tip_.SetTipDirection(kTipBelowRight);
    Translate({u"qwe"});
    EXPECT_EQ(tip_.calls.back(), "ShowTipAt(106, 216)");
}

}  // namespace
}  // namespace vokabix

namespace vokabix {
namespace {

// The presenter with a study list on a fake disk.
class StudyPresenterTest : public PresenterTest {
protected:
    // Brings up one result for "turned" with its source noted beforehand, as the entry takes its
    // sentence and program from there. The translation has two lines so that tests can tell that
    // the first alone is kept. The tip's calls are cleared at the end, while those of the controls
    // stay for the tests to check.
    void ShowTurn() {
        results_.prepared = {Result(u"turn", u"вращать\nповорачивать", 77, u"turned")};
        presenter.NoteSource(u"Then turn left.", u"notepad.exe");
        CandidateList candidates{{u"turned", {}}};
        presenter.TranslateCandidates(candidates);
        tip_.calls.clear();
    }

    // The list writes to the disk and the presenter points to the list, so the order of these
    // members must stay. The clock is fixed to give entries a known time. The inherited presenter_
    // still exists without a list, and Translate() goes to that one, not to this presenter.
    FakeFileSystem disk_;
    StudyList list_{disk_, "/data/StudyList.txt", [] { return std::string("2027-01-04 10:30"); }};
    TranslationPresenter presenter{tip_,      results_, cursor_, &controls_,
                                   settings_, wordLog_, &list_};
};

TEST_F(StudyPresenterTest, KeyKeepsTheShownResultWithItsSourceAndTheTipSaysSo) {
    ShowTurn();
    EXPECT_EQ(controls_.calls, (Calls{"study key on"}));

    presenter.AddToStudyList();

    // The headword is the result's own, "turn", and the form is "turned".
    const std::vector<StudyEntry> expected{
        {u"turn", u"turned", u"вращать", u"Then turn left.", u"notepad.exe", "2027-01-04 10:30"}};
    EXPECT_EQ(list_.Entries(), expected);
    EXPECT_EQ(tip_.calls, (Calls{"ShowTipAt(100, 200)"}));
    EXPECT_NE(Shown().find("вращать"), std::string::npos);
    EXPECT_EQ(Counter(), "Добавлено в список для изучения");

    // A second press on the same result adds no entry, and the tip gives a different message.
    presenter.AddToStudyList();
    EXPECT_EQ(Counter(), "Уже есть в списке для изучения");
    EXPECT_EQ(list_.Entries().size(), 1u);
}

// The form is the one the shown result's step started from, not the word under the
// cursor: a spelling variant's here.
TEST_F(StudyPresenterTest, KeptFormIsTheShownResultsOwn) {
    results_.prepared = {Result(u"елка", u"spruce", 77, u"елках"),
                         Result(u"ёлка", u"fir tree", 78, u"ёлках")};
    presenter.NoteSource(u"В елках темно.", u"notepad.exe");
    CandidateList candidates{{u"елках", {}}};
    presenter.TranslateCandidates(candidates);
    // Moves on to the second result, whose form differs in spelling from the word that was looked
    // up.
    presenter.NextResult();
    presenter.AddToStudyList();

    ASSERT_EQ(list_.Entries().size(), 1u);
    EXPECT_EQ(list_.Entries()[0].headword, u"ёлка");
    EXPECT_EQ(list_.Entries()[0].form, u"ёлках");
}

TEST_F(StudyPresenterTest, FailedWriteIsSaidInTheTipWithTheSystemsWords) {
    ShowTurn();
    disk_.failingWrites.insert("/data/StudyList.txt");

    presenter.AddToStudyList();
    // An entry that could not be written must not stay in memory either; otherwise the next press
    // would report it as already kept instead of trying again.
    EXPECT_TRUE(list_.Entries().empty());
    EXPECT_EQ(Counter(), "Список для изучения не сохранён");

    // The reason is put in parentheses after the message, and its angle brackets are escaped
    // because the tip's text is markup.
    disk_.failureText = "No space left on <device>";
    presenter.AddToStudyList();
    EXPECT_TRUE(list_.Entries().empty());
    EXPECT_EQ(Counter(), "Список для изучения не сохранён (No space left on &lt;device&gt;)");
}

TEST_F(StudyPresenterTest, SwitchedOffNeitherAsksForTheKeyNorKeeps) {
    // Set before the translation, because that is when the key is asked for; the press afterwards
    // must be ignored as well.
    settings_.StudyList = 0;
    ShowTurn();
    presenter.AddToStudyList();

    EXPECT_TRUE(controls_.calls.empty());
    EXPECT_TRUE(tip_.calls.empty());
    EXPECT_TRUE(list_.Entries().empty());
}

// A press on the tip's mark: the pointer is over the tip by then, and the tip that says
// the result was kept stays where it was.
TEST_F(StudyPresenterTest, MarkIsDrawnWithAResultAndTheConfirmationStaysInPlace) {
    ShowTurn();
    EXPECT_TRUE(tip_.studyMark);

    // A step would anchor the tip at this new position, but the confirmation must reuse the point
    // where the tip was shown.
    cursor_.position = {180, 230};
    presenter.AddToStudyList();
    EXPECT_EQ(tip_.calls, (Calls{"ShowTipAt(100, 200)"}));
    EXPECT_EQ(tip_.shownKeepClear.point, (TipPoint{100, 200}));
    EXPECT_TRUE(tip_.studyMark);

    results_.prepared.clear();
    presenter.TranslateCandidates({{u"zzz", {}}});
    EXPECT_FALSE(tip_.studyMark) << "nothing found: nothing to keep";
}

TEST_F(StudyPresenterTest, NoMarkWhereNothingIsKept) {
    settings_.StudyList = 0;
    ShowTurn();
    EXPECT_FALSE(tip_.studyMark) << "switched off";

    // The setting is on again and a result is still prepared, so the mark can be missing only
    // because Translate() uses the presenter that has no list.
    settings_.StudyList = 1;
    Translate({u"turn"});
    EXPECT_FALSE(tip_.studyMark) << "a presenter without a study list";
}

TEST_F(StudyPresenterTest, NothingIsKeptWhileNoTipIsShown) {
    ShowTurn();
    presenter.HideTranslation();
    presenter.AddToStudyList();

    EXPECT_TRUE(list_.Entries().empty());
}

}  // namespace
}  // namespace vokabix
