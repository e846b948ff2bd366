/*
 * Drives the capture controller with reports, timers and late answers and compares what it does
 * with an expected log. The fakes for system, text source, view and selection write into one
 * shared list of strings, so a test checks the order of calls across them as well as the calls
 * themselves. Time is a counter that moves only when a test advances it. Most tests build a Rig,
 * which switches the controller on, clear the log and then replay steps; later ones deliver text
 * that was asked for earlier, or follow the pointer to the study mark.
 */
#include "capture/capture_controller_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace vokabix {
namespace {

// Window values are arbitrary but distinct: the fakes decide by them how a window behaves, and the
// log shows them in hex, so kEdit appears as "700".
constexpr std::uint64_t kReceiver = 0x1234;
constexpr std::uint64_t kEdit = 0x700;
constexpr std::uint64_t kRichEdit = 0x710;
// A window without a classic source, read through UI Automation.
constexpr std::uint64_t kAutomated = 0x740;
constexpr std::uint64_t kOwnWindow = 0x720;
constexpr std::uint64_t kForeground = 0x730;

std::string Hex(std::uint64_t value) {
    char buffer[24];
    // 24 characters hold the 16 digits of a 64-bit value and the closing NUL. There is no 0x
    // prefix.
    std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(value));
    return buffer;
}

// Window timers on a fake clock; like the system's they repeat until stopped.
class FakeSystem final : public CaptureSystem {
public:
    explicit FakeSystem(std::vector<std::string>& log) : log_(log) {}

    // Tests set these three directly to decide what the controller finds when it asks. The queries
    // for them are not logged.
    bool ctrlDown = false;
    std::uint64_t foreground = kForeground;
    hook::ScreenPoint cursor{640, 400};

    void SetData(std::uint32_t code, std::int64_t value) override {
        // The position in this table is the data code, so the order must match the codes. Setting
        // the receiver to 0x1234 logs "receiver 1234", and a code of 9 or more logs "?".
        const char* names[] = {"",           "msghook",   "wndprochook",    "receiver",
                               "navigation", "quietkeys", "excludeprocess", "clearexclusions",
                               "studykey"};
        log_.push_back(std::string(code < 9 ? names[code] : "?") + " " + Hex(value));
    }
    void StartTimer(std::uint32_t id, std::uint32_t milliseconds) override {
        // Starting an id that is already running replaces its entry, so the wait begins again from
        // now. The rest relies on this when the cursor keeps moving.
        timers_[id] = {now_ + milliseconds, milliseconds};
    }
    void StopTimer(std::uint32_t id) override { timers_.erase(id); }
    bool IsCtrlDown() override { return ctrlDown; }
    bool IsOwnProcessWindow(std::uint64_t window) override { return window == kOwnWindow; }
    std::uint64_t ForegroundWindow() override { return foreground; }
    hook::ScreenPoint CursorPosition() override { return cursor; }
    std::uint64_t ReceiverWindow() override { return kReceiver; }
    void RequestRichText(std::uint64_t window) override {
        log_.push_back("request " + Hex(window));
    }
    // Every window belongs to "app.exe", stamped with the window's value; kEdit's to
    // "Editor.exe".
    WindowProcess ProcessOf(std::uint64_t window) override {
        // Logged so that tests can see when the program behind a window is looked up at all.
        log_.push_back("process " + Hex(window));
        // The stamp of kEdit is 0x100000700. The bit above the low 32 shows in the log that the
        // whole 64-bit value is passed on.
        return {window == kEdit ? u"Editor.exe" : u"app.exe", 0x100000000 | window};
    }

    void Advance(std::uint32_t milliseconds, CaptureController& controller) {
        const std::uint64_t until = now_ + milliseconds;
        for (;;) {
            // Timers fire in order of their due times, and one due exactly at the end still fires:
            // a 500 ms timer fires in Wait(500) but not in Wait(499).
            const auto next = std::min_element(
                timers_.begin(), timers_.end(),
                [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
            if (next == timers_.end() || next->second.due > until) {
                break;
            }
            // The id is copied and the next due time set before the controller is called, since
            // OnTimer may stop this timer and erase the entry that next points to.
            const std::uint32_t id = next->first;
            now_ = next->second.due;
            next->second.due += next->second.period;
            controller.OnTimer(id);
        }
        // The clock ends at the full time asked for, even if the last timer was due earlier, so
        // that consecutive waits add up.
        now_ = until;
    }

private:
    struct Timer {
        std::uint64_t due;
        std::uint32_t period;
    };
    std::vector<std::string>& log_;
    std::map<std::uint32_t, Timer> timers_;
    std::uint64_t now_ = 0;
};

class FakeSource final : public TextSource {
public:
    explicit FakeSource(std::vector<std::string>& log) : log_(log) {}

    // Two windows answer only with a pending flag, as their text comes later through the
    // controller. Any other window gives "word" with a line box from 10 to 30 at once.
    SourceText CaptureAt(std::uint64_t window, hook::ScreenPoint point) override {
        log_.push_back("capture " + Hex(window) + " at " + std::to_string(point.x) + "," +
                       std::to_string(point.y));
        if (window == kRichEdit) {
            return {.answerPending = true};
        }
        if (window == kAutomated) {
            return {.automationPending = true};
        }
        return {.request = CaptureRequest{u"word", 0, 0}, .line = TipRect{0, 10, 300, 30}};
    }
    void CancelPendingRead() override { log_.push_back("cancel read"); }

private:
    std::vector<std::string>& log_;
};

// Each unit is cut down to one byte, so this is good only for the plain ASCII texts used here.
std::string Narrow(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

class FakeView final : public TranslationView {
public:
    explicit FakeView(std::vector<std::string>& log) : log_(log) {}

    // Makes the view claim a tip that found nothing, which changes what an unrelated arrow key
    // does.
    bool shownWithoutResults = false;
    // The mark a translation shows, until it is hidden.
    std::optional<TipStudyMark> markWhenShown;

    void TranslateCandidates(const CandidateList& candidates,
                             std::optional<TipRect> line) override {
        shown_ = true;
        std::string entry = "translate";
        for (const WordCandidate& candidate : candidates) {
            entry += " [" + Narrow(candidate.text) + "]";
        }
        if (line) {
            entry += " line " + std::to_string(line->top) + "-" + std::to_string(line->bottom);
        }
        log_.push_back(entry);
    }
    void HideTranslation() override {
        shown_ = false;
        log_.push_back("hide");
    }
    void NextResult() override { log_.push_back("next"); }
    void PreviousResult() override { log_.push_back("previous"); }
    bool IsShownWithoutResults() override { return shownWithoutResults; }
    void NoteSource(std::u16string sentence, std::u16string program) override {
        log_.push_back("source [" + Narrow(sentence) + "] " + Narrow(program));
    }
    void AddToStudyList() override { log_.push_back("study"); }
    std::optional<TipStudyMark> StudyMark() override {
        // The mark exists only between a translation and the next hide, so a controller that asks
        // after hiding gets none.
        return shown_ ? markWhenShown : std::nullopt;
    }

private:
    std::vector<std::string>& log_;
    bool shown_ = false;
};

class FakeSelection final : public SelectionSource {
public:
    explicit FakeSelection(std::vector<std::string>& log) : log_(log) {}
    // What the next copy reads; none by default.
    std::optional<CaptureRequest> selection;

    std::optional<CaptureRequest> CopySelectionOf(std::uint64_t window) override {
        log_.push_back("select " + Hex(window));
        return selection;
    }

private:
    std::vector<std::string>& log_;
};

// One thing that happens to the controller.
struct Step {
    enum Kind { Report, Wait, HoldCtrl, ReleaseCtrl, SelectionKey, SwitchOff } kind;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    std::uint32_t milliseconds = 0;
};

// A move travels as an activity report with the window in wParam and the packed point in lParam.
Step Move(std::uint64_t window, std::int32_t x, std::int32_t y) {
    return {Step::Report, hook::HM_ACTIVITY, window, hook::PackPoint({x, y})};
}
// A press or another key shares the message with moves. Only the special lParam tells them apart,
// and no window is given.
Step Press() {
    return {Step::Report, hook::HM_ACTIVITY, 0, hook::kActivityOther};
}
Step LeftPress(std::int32_t x, std::int32_t y) {
    return {Step::Report, hook::HM_PRESS, 0, hook::PackPoint({x, y})};
}
Step CtrlOrShift() {
    return {Step::Report, hook::HM_ACTIVITY, 0, hook::kActivityCtrlOrShift};
}
Step DoubleClick(std::uint64_t window, std::int32_t x, std::int32_t y) {
    return {Step::Report, hook::HM_DOUBLECLICK, window, hook::PackPoint({x, y})};
}
Step Wheel(std::int16_t rotation) {
    // The rotation sits in the high word, as in a wheel message. Going through the unsigned 16-bit
    // type stops the sign from spreading: -120 becomes 0xFF88 and then 0xFF880000.
    const auto high = static_cast<std::uint64_t>(static_cast<std::uint16_t>(rotation)) << 16;
    return {Step::Report, hook::HM_WHEEL, high, 0};
}
Step Arrow(std::uint64_t key) {
    return {Step::Report, hook::HM_ARROW, key, 0};
}
Step Wait(std::uint32_t milliseconds) {
    return {Step::Wait, 0, 0, 0, milliseconds};
}
Step HoldCtrl() {
    return {Step::HoldCtrl};
}
Step ReleaseCtrl() {
    return {Step::ReleaseCtrl};
}
Step SelectionKey() {
    return {Step::SelectionKey};
}
Step Off() {
    return {Step::SwitchOff};
}

// The three calls that end a tip, in this order. They are made on a move or a press even when no
// tip is shown, so expected logs repeat them once per such step.
const std::vector<std::string> kEnd = {"hide", "navigation 0", "studykey 0"};

template <typename Item>
std::vector<Item> Then(std::vector<Item> a, const std::vector<Item>& b) {
    // The first list is taken by value, so the shared constants passed in are not changed by the
    // append.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct SequenceCase {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> log;
    bool justWithCtrl = false;
    bool doubleClick = false;

    // Without this the test framework would print the parameter as raw bytes when a case fails.
    friend void PrintTo(const SequenceCase& tested, std::ostream* out) { *out << tested.name; }
};

// Holds the controller with its settings and fakes for one test. Members are built in the order
// they are declared, so the log comes first, because the fakes keep references to it, and the
// controller comes last, because it is given all the others.
class Rig {
public:
    // The study list's own steps are checked apart from the sequences.
    explicit Rig(bool studyList = false) {
        settings.StudyList = studyList ? 1 : 0;
        // Switching on already writes to the log, which is why tests usually clear it before their
        // own steps.
        controller.SwitchOn();
    }

    void Run(const Step& step) {
        switch (step.kind) {
            case Step::Report:
                controller.OnReport(step.message, step.wParam, step.lParam);
                break;
            case Step::Wait:
                // Waiting is the only step that lets timers fire; holding or releasing Ctrl
                // changes just the state the controller will read and sends no report.
                system.Advance(step.milliseconds, controller);
                break;
            case Step::HoldCtrl:
                system.ctrlDown = true;
                break;
            case Step::ReleaseCtrl:
                system.ctrlDown = false;
                break;
            case Step::SelectionKey:
                controller.OnTranslateSelectionKey();
                break;
            case Step::SwitchOff:
                controller.SwitchOff();
                break;
        }
    }

    std::vector<std::string> log;
    Settings settings;
    FakeSystem system{log};
    FakeSource source{log};
    FakeView view{log};
    FakeSelection selection{log};
    CaptureController controller{settings, system, source, view, selection};
};

class Sequences : public testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, ProduceTheExpectedCapturesAndHides) {
    Rig rig;
    // These are set after the controller was switched on, so the cases also show that it reads
    // them when something happens and not once at the start.
    rig.settings.JustWithCtrl = GetParam().justWithCtrl ? 1 : 0;
    rig.settings.DoubleClick = GetParam().doubleClick ? 1 : 0;
    rig.log.clear();

    for (const Step& step : GetParam().steps) {
        rig.Run(step);
    }

    EXPECT_EQ(rig.log, GetParam().log);
}

// What a finished rest on kEdit at 10,20 logs: the capture, then the translation with the line box
// of the fake source.
const std::vector<std::string> kCaptureEdit = {"capture 700 at 10,20",
                                               "translate [word] line 10-30"};

// Each case lists its steps and the full log, and the two flags stand for JustWithCtrl and
// DoubleClick. Waits are traced from the last move: in MovingCursorCapturesOnlyAfterItsLastReport
// 800 ms pass, but only 400 since the second move, so nothing is captured. In
// ClickDuringTheWaitDoesNotStopTheRest the press ends the tip yet leaves the timer, and 200 + 300
// ms complete the rest. TimerIsOneShot waits ten periods and still expects one capture, so the
// controller must stop the repeating timer itself.
INSTANTIATE_TEST_SUITE_P(
    Capture, Sequences,
    testing::Values(
        SequenceCase{"RestCapturesAfterHalfASecond", {Move(kEdit, 10, 20), Wait(499)}, kEnd},
        SequenceCase{"RestCapturesAtTheReportedPoint",
                     {Move(kEdit, 10, 20), Wait(500)},
                     Then(kEnd, kCaptureEdit)},
        SequenceCase{"TimerIsOneShot", {Move(kEdit, 10, 20), Wait(5000)}, Then(kEnd, kCaptureEdit)},
        SequenceCase{"MovingCursorCapturesOnlyAfterItsLastReport",
                     {Move(kEdit, 1, 1), Wait(400), Move(kEdit, 10, 20), Wait(400)},
                     Then(kEnd, kEnd)},
        SequenceCase{"LastReportOfAMoveIsCaptured",
                     {Move(kEdit, 1, 1), Wait(400), Move(kEdit, 10, 20), Wait(500)},
                     Then(Then(kEnd, kEnd), kCaptureEdit)},
        SequenceCase{"ClickDuringTheWaitDoesNotStopTheRest",
                     {Move(kEdit, 10, 20), Wait(200), Press(), Wait(300)},
                     Then(Then(kEnd, kEnd), kCaptureEdit)},
        SequenceCase{"PointLeftOfAndAboveThePrimaryMonitor",
                     {Move(kEdit, -300, -20), Wait(500)},
                     Then(kEnd, {"capture 700 at -300,-20", "translate [word] line 10-30"})},
        SequenceCase{"OwnWindowsAreNeverRead", {Move(kOwnWindow, 10, 20), Wait(500)}, kEnd},
        SequenceCase{"RichEditIsAskedThroughTheHookLibrary",
                     {Move(kRichEdit, 10, 20), Wait(500)},
                     Then(kEnd, {"capture 710 at 10,20", "request 710"})},
        SequenceCase{"CtrlOrShiftHidesAndCapturesAgainAfter10ms",
                     {Move(kEdit, 10, 20), Wait(500), CtrlOrShift(), Wait(9)},
                     Then(Then(kEnd, kCaptureEdit), kEnd)},
        SequenceCase{"CtrlOrShiftCapturesAtTheStoredTarget",
                     {Move(kEdit, 10, 20), Wait(500), CtrlOrShift(), Wait(10)},
                     Then(Then(Then(kEnd, kCaptureEdit), kEnd), kCaptureEdit)},
        SequenceCase{
            "JustWithCtrlIgnoresTheRestWithoutCtrl", {Move(kEdit, 10, 20), Wait(500)}, kEnd, true},
        SequenceCase{"JustWithCtrlCapturesWhenCtrlIsPressed",
                     {Move(kEdit, 10, 20), Wait(500), HoldCtrl(), CtrlOrShift(), Wait(10)},
                     Then(Then(kEnd, kEnd), kCaptureEdit),
                     true},
        SequenceCase{"JustWithCtrlCapturesWhenCtrlIsHeldDuringTheRest",
                     {HoldCtrl(), Move(kEdit, 10, 20), Wait(500)},
                     Then(kEnd, kCaptureEdit),
                     true},
        SequenceCase{
            "JustWithCtrlReleaseHidesAndCapturesNothing",
            {HoldCtrl(), Move(kEdit, 10, 20), Wait(500), ReleaseCtrl(), CtrlOrShift(), Wait(10)},
            Then(Then(kEnd, kCaptureEdit), kEnd),
            true},
        SequenceCase{"CtrlBeforeAnyMoveCapturesNothing", {CtrlOrShift(), Wait(10)}, kEnd},
        SequenceCase{"DoubleClickTranslatesTheSelectionAfter200ms",
                     {Press(), DoubleClick(kEdit, 5, 6), Wait(199), Wait(1)},
                     Then(kEnd, {"select 700"}),
                     false,
                     true},
        SequenceCase{
            "DoubleClickStopsTheRest",
            {Move(kEdit, 10, 20), Wait(100), Press(), DoubleClick(kEdit, 10, 20), Wait(1000)},
            Then(Then(kEnd, kEnd), {"select 700"}),
            false,
            true},
        SequenceCase{"DoubleClickIsIgnoredWhenSwitchedOffInSettings",
                     {Press(), DoubleClick(kEdit, 5, 6), Wait(200)},
                     kEnd},
        SequenceCase{"DoubleClickInOwnWindowIsIgnored",
                     {Press(), DoubleClick(kOwnWindow, 5, 6), Wait(200)},
                     kEnd,
                     false,
                     true},
        SequenceCase{"AfterASelectionCtrlDoesNotHideUntilTheNextRest",
                     {DoubleClick(kEdit, 5, 6), Wait(200), CtrlOrShift(), Wait(10), Press()},
                     Then({"select 700"}, kEnd),
                     false,
                     true},
        SequenceCase{
            "KeyTriggersComeBackAtTheNextRest",
            {DoubleClick(kEdit, 5, 6), Wait(200), Move(kEdit, 10, 20), Wait(500), CtrlOrShift()},
            Then(Then(Then({"select 700"}, kEnd), kCaptureEdit), kEnd),
            false,
            true},
        SequenceCase{
            "CursorReportAtPointOneIsNoModifier",
            {DoubleClick(kEdit, 5, 6), Wait(200), Move(kEdit, 1, 0), Wait(500)},
            Then(Then({"select 700"}, kEnd), {"capture 700 at 1,0", "translate [word] line 10-30"}),
            false,
            true},
        SequenceCase{"WheelTowardsTheUserIsNext", {Wheel(-120)}, {"next"}},
        SequenceCase{"WheelAwayFromTheUserIsPrevious", {Wheel(120)}, {"previous"}},
        SequenceCase{"WheelWithoutRotationDoesNothing", {Wheel(0)}, {}},
        SequenceCase{"DownArrowIsNext", {Arrow(0x28)}, {"next"}},
        SequenceCase{"UpArrowIsPrevious", {Arrow(0x26)}, {"previous"}},
        SequenceCase{"OtherArrowDoesNothing", {Arrow(0x25)}, {}},
        SequenceCase{"SwitchOffDropsAPendingCapture",
                     {Move(kEdit, 10, 20), Off(), Wait(500)},
                     Then(Then(kEnd, {"receiver 0"}), kEnd)},
        SequenceCase{"SwitchOffDropsAPendingSelection",
                     {Press(), DoubleClick(kEdit, 5, 6), Off(), Wait(200)},
                     Then(Then(kEnd, {"receiver 0"}), kEnd),
                     false,
                     true},
        SequenceCase{"ReportsQueuedBeforeSwitchOffCaptureNothing",
                     {Off(), Move(kEdit, 10, 20), Wait(500)},
                     Then(Then({"receiver 0"}, kEnd), kEnd)},
        SequenceCase{"SelectionKeyTranslatesTheForegroundWindow",
                     {Move(kEdit, 10, 20), SelectionKey(), Wait(500)},
                     Then(kEnd, {"select 730"})},
        SequenceCase{
            "SelectionKeyWhileOffDoesNothing", {Off(), SelectionKey()}, Then({"receiver 0"}, kEnd)},
        SequenceCase{
            "SelectionKeyWorksWhateverJustWithCtrl", {SelectionKey()}, {"select 730"}, true}),
    [](const testing::TestParamInfo<SequenceCase>& tested) { return tested.param.name; });

TEST(CaptureController, SwitchOnMakesTheControllerTheReceiver) {
    Rig rig;

    EXPECT_TRUE(rig.controller.IsActive());
    // Old exclusions are cleared before the receiver is set, so that reports do not start while
    // processes of an earlier list are still silenced.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"clearexclusions 0", "receiver 1234"}));
}

TEST(CaptureController, ListedProgramGetsNoTipAndItsHooksAreSilenced) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"rest",
         {Move(kEdit, 10, 20), Wait(500)},
         Then(kEnd, {"process 700", "excludeprocess 100000700"})},
        {"double click",
         {DoubleClick(kEdit, 5, 6), Wait(200)},
         {"process 700", "excludeprocess 100000700"}},
        {"rest elsewhere",
         {Move(kRichEdit, 10, 20), Wait(500)},
         Then(kEnd, {"process 710", "capture 710 at 10,20", "request 710"})},
    };
    for (const Case& tested : cases) {
        Rig rig;
        rig.settings.DoubleClick = 1;
        // Names are separated by semicolons, spaces around them do not count and neither does
        // case: "EDITOR.EXE" matches the "Editor.exe" of kEdit. The other windows belong to
        // "app.exe", which is not listed.
        rig.settings.ExcludedPrograms = u"winword.exe; EDITOR.EXE";
        // Switching off and on makes the controller take up the new list here. Otherwise its
        // "clearexclusions 0" would appear at the first step of the case.
        rig.controller.SwitchOff();
        rig.controller.SwitchOn();
        rig.log.clear();
        for (const Step& step : tested.steps) {
            rig.Run(step);
        }
        // A listed program is looked up and silenced and the read never begins. For one that is
        // not listed the lookup is followed by the usual capture.
        EXPECT_EQ(rig.log, tested.log) << tested.what;
    }
}

TEST(CaptureController, ListedForegroundProgramGetsNoSelectionTranslation) {
    Rig rig;
    rig.settings.ExcludedPrograms = u"Editor.exe";
    rig.system.foreground = kEdit;
    // An arrow report with key 0 does nothing of its own, but it lets the controller notice the
    // changed list, so that the clearing falls before the log is emptied.
    rig.controller.OnReport(hook::HM_ARROW, 0, 0);
    rig.log.clear();

    rig.controller.OnTranslateSelectionKey();

    // The program is checked before the copy, so no "select" appears.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"process 700", "excludeprocess 100000700"}));
}

TEST(CaptureController, EditedListClearsTheSilencedProcessesAtTheNextReport) {
    Rig rig;
    rig.settings.ExcludedPrograms = u"Editor.exe";
    rig.log.clear();
    // The first report after the change clears the silenced processes before it is handled; the
    // second finds the same list and clears nothing.
    rig.Run(Wheel(-120));
    rig.Run(Wheel(-120));
    // Emptying the list is a change too. Without another clearing, the programs taken off the list
    // would stay silent.
    rig.settings.ExcludedPrograms.clear();
    rig.Run(Wheel(-120));
    EXPECT_EQ(rig.log, (std::vector<std::string>{"clearexclusions 0", "next", "next",
                                                 "clearexclusions 0", "next"}));
}

TEST(CaptureController, SelectionKeyOnOwnForegroundWindowDoesNothing) {
    Rig rig;
    rig.system.foreground = kOwnWindow;
    rig.log.clear();

    rig.controller.OnTranslateSelectionKey();

    EXPECT_TRUE(rig.log.empty());
    // The key still stores the foreground window and the cursor position as the target; only the
    // copying is left out.
    EXPECT_EQ(rig.controller.TargetWindow(), kOwnWindow);
    EXPECT_EQ(rig.controller.TargetPoint(), (hook::ScreenPoint{640, 400}));
}

// The controller cuts the words out of the copied selection; a copy without a word
// shows nothing.
TEST(CaptureController, CopiedSelectionIsExtractedAndTranslated) {
    // The copied text has no marked range and no line box, so the words are taken from its start
    // and the entry has no "line" part. The comma alone yields no candidate, and the view is not
    // called.
    const std::pair<std::u16string, std::vector<std::string>> cases[] = {
        {u"turn off", {"select 700", "translate [turn off] [turn]"}},
        {u" , ", {"select 700"}},
    };
    for (const auto& [copied, log] : cases) {
        Rig rig;
        rig.system.foreground = kEdit;
        rig.selection.selection = CaptureRequest{copied, 0, 0};
        rig.log.clear();

        rig.controller.OnTranslateSelectionKey();

        EXPECT_EQ(rig.log, log) << Narrow(copied);
    }
}

TEST(CaptureController, OtherArrowHidesATipShownWithoutResults) {
    Rig rig;
    // The same key does nothing while results are shown or no tip is up; only a tip without
    // results is ended by it.
    rig.view.shownWithoutResults = true;
    rig.log.clear();

    rig.controller.OnReport(hook::HM_ARROW, 0x25, 0);

    EXPECT_EQ(rig.log, kEnd);
}

TEST(CaptureController, OtherMessagesAreNotReports) {
    Rig rig;
    rig.log.clear();

    // The return value tells the caller that the message was not one of the reports.
    EXPECT_FALSE(rig.controller.OnReport(hook::HM_PRESS + 1, kEdit, 0));
    rig.controller.OnTimer(102);
    // Even the rest timer has nothing to do here, as no move has given it a window and a point.
    rig.controller.OnTimer(kRestTimer);

    EXPECT_TRUE(rig.log.empty());
}

std::vector<std::byte> Bytes(std::u16string_view units) {
    std::vector<std::byte> bytes(units.size() * 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The low byte goes first: the unit 0x0434 becomes 34 04.
        bytes[2 * i] = static_cast<std::byte>(units[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<std::byte>(units[i] >> 8);
    }
    return bytes;
}

// The braces make two units with the values 5 and 8, the marked range, and not a repeated
// character. In "turn it off" that range is "it" with the space after it, and the NUL closes the
// text.
const std::u16string kRichRecord = std::u16string{5, 8} + u"turn it off" + u'\0';

// A rest on a window whose text comes later: the rich edit control's from the hook
// library, another window's from UI Automation.
void RestOn(Rig& rig, std::uint64_t window) {
    // The wait of 500 ms completes the rest, so the request for the text is already out when the
    // log is cleared and only what follows is checked.
    rig.Run(Move(window, 10, 20));
    rig.Run(Wait(500));
    rig.log.clear();
}

void RestOnRichEdit(Rig& rig) {
    RestOn(rig, kRichEdit);
}

TEST(CaptureController, RichTextIsExtractedAndTranslated) {
    Rig rig;
    RestOnRichEdit(rig);

    rig.controller.OnRichText(0, Bytes(kRichRecord));

    // The candidates are built around "it", the marked word, which itself comes last; the space
    // within the range is not part of it.
    EXPECT_EQ(rig.log, std::vector<std::string>{"translate [turn it off] [it off] [turn it] [it]"});
}

TEST(CaptureController, RichTextHandsOnTheWordsBox) {
    Rig rig;
    RestOnRichEdit(rig);
    // left 10, top 40, right 60, bottom 57, two units each, low first.
    const std::u16string record =
        std::u16string{5, 8} + u"turn it off" + u'\0' + std::u16string{10, 0, 40, 0, 60, 0, 57, 0};

    rig.controller.OnRichText(0, Bytes(record));

    EXPECT_EQ(rig.log, std::vector<std::string>{
                           "translate [turn it off] [it off] [turn it] [it] line 40-57"});
}

TEST(CaptureController, RichTextIsIgnoredWhileOffOrMalformed) {
    Rig rig;
    RestOnRichEdit(rig);
    rig.controller.OnRichText(1, Bytes(kRichRecord));
    rig.controller.OnRichText(0, Bytes(u"\x0005\x0008"));
    rig.controller.SwitchOff();
    rig.log.clear();

    // The record is well formed, so it is the switched-off state that has to drop it.
    rig.controller.OnRichText(0, Bytes(kRichRecord));

    EXPECT_TRUE(rig.log.empty());
}

TEST(CaptureController, RichTextIsShownOnlyForTheRestThatAskedForIt) {
    Rig rig;
    rig.log.clear();
    rig.controller.OnRichText(0, Bytes(kRichRecord));
    EXPECT_TRUE(rig.log.empty()) << "an answer nobody asked for";

    RestOnRichEdit(rig);
    // The move starts a new rest, which makes the earlier request out of date even though its
    // answer is still to come.
    rig.Run(Move(kEdit, 300, 20));
    rig.log.clear();
    rig.controller.OnRichText(0, Bytes(kRichRecord));
    EXPECT_TRUE(rig.log.empty()) << "an answer after the cursor moved on";

    // The first answer uses up the request, so a repeated one finds nothing waiting. Without that,
    // the tip would be shown again.
    RestOnRichEdit(rig);
    rig.controller.OnRichText(0, Bytes(kRichRecord));
    rig.log.clear();
    rig.controller.OnRichText(0, Bytes(kRichRecord));
    EXPECT_TRUE(rig.log.empty()) << "a second answer to one request";
}

// The same text as the rich edit record, but with the range 5 to 7, so just "it" without the
// space.
const SourceText kAutomationAnswer{.request = CaptureRequest{u"turn it off", 5, 7},
                                   .line = TipRect{0, 40, 300, 57}};

TEST(CaptureController, AutomationTextIsTranslatedWhenItComes) {
    Rig rig;
    rig.Run(Move(kAutomated, 10, 20));
    rig.Run(Wait(500));
    // The capture is the last entry because, unlike for a rich edit control, the controller sends
    // no request of its own.
    EXPECT_EQ(rig.log.back(), "capture 740 at 10,20") << "nothing shown before the answer";
    rig.log.clear();

    rig.controller.OnAutomationText(kAutomationAnswer);

    EXPECT_EQ(rig.log, std::vector<std::string>{
                           "translate [turn it off] [it off] [turn it] [it] line 40-57"});
}

TEST(CaptureController, AMoveCancelsTheAutomationReadAndItsLateAnswer) {
    Rig rig;
    RestOn(rig, kAutomated);
    rig.Run(Move(kEdit, 300, 20));
    // The cancelling comes first, before the tip is hidden, so that the read does not go on for a
    // point the cursor has left.
    EXPECT_EQ(rig.log.front(), "cancel read");
    rig.log.clear();

    rig.controller.OnAutomationText(kAutomationAnswer);
    EXPECT_TRUE(rig.log.empty()) << "an answer after the cursor moved on";

    // The pending read was dropped by the first move, so this one has nothing left to cancel.
    rig.Run(Move(kEdit, 320, 20));
    EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "cancel read"), 0)
        << "only a read under way is cancelled";
}

TEST(CaptureController, AutomationTextIsShownOnceAndNotWhileOff) {
    Rig rig;
    RestOn(rig, kAutomated);
    rig.controller.OnAutomationText(kAutomationAnswer);
    rig.log.clear();
    rig.controller.OnAutomationText(kAutomationAnswer);
    EXPECT_TRUE(rig.log.empty()) << "a second answer to one read";

    RestOn(rig, kAutomated);
    // Here the read is still under way when the controller goes off, and its answer must not bring
    // up a tip.
    rig.controller.SwitchOff();
    rig.log.clear();
    rig.controller.OnAutomationText(kAutomationAnswer);
    EXPECT_TRUE(rig.log.empty()) << "an answer after switching off";
}

TEST(CaptureController, StudyListNotesTheSentenceAndProgramBeforeTheTranslation) {
    Rig rig(true);
    rig.log.clear();
    rig.Run(Move(kEdit, 10, 20));
    rig.Run(Wait(500));
    rig.controller.OnReport(hook::HM_STUDY, kStudyKey, 0);

    // The program is looked up and noted with the sentence before the view translates, so the view
    // knows the source by the time a word can be added. The study key itself only passes on the
    // request.
    const std::vector<std::string> expected = {"hide",
                                               "navigation 0",
                                               "studykey 0",
                                               "capture 700 at 10,20",
                                               "process 700",
                                               "source [word] Editor.exe",
                                               "translate [word] line 10-30",
                                               "study"};
    EXPECT_EQ(rig.log, expected);
}

TEST(CaptureController, StudyListSwitchedOffNotesNothing) {
    Rig rig(false);
    rig.log.clear();
    rig.Run(Move(kEdit, 10, 20));
    rig.Run(Wait(500));

    // The log has no "process" entry: with no study list and no excluded programs, the owner of
    // the window is never looked up.
    EXPECT_EQ(rig.log, Then(kEnd, kCaptureEdit));
}

struct CorridorCase {
    std::string name;
    hook::ScreenPoint rest;
    TipRect reach;
    hook::ScreenPoint point;
    bool kept;
};

// Tries points against the way between a rest point and a rectangle, widened by a slack of 8. With
// the right edge at 310 the limit lies at 318, so 317 is kept and 319 is not. The point 105,110 is
// halfway from 100,100 to the corner 110,120. The point 96,105 is off the direct way but within
// the slack, while 60,150 is far to its left. An empty rectangle keeps nothing, not even the rest
// point itself.
TEST(CaptureController, TheWayFromTheRestPointToTheMarksReachKeepsTheTip) {
    constexpr TipRect kBelowRight{110, 120, 310, 220};
    constexpr TipRect kAboveLeft{200, 300, 450, 480};
    constexpr int kSlack = 8;
    const CorridorCase cases[] = {
        {"OverTheReach", {100, 100}, kBelowRight, {200, 170}, true},
        {"StraightTowardItsCorner", {100, 100}, kBelowRight, {105, 110}, true},
        {"TowardItsFarCorner", {100, 100}, kBelowRight, {250, 160}, true},
        {"FirstReportedMoveNearTheRest", {100, 100}, kBelowRight, {96, 105}, true},
        {"WithinTheSlackBesideTheReach", {100, 100}, kBelowRight, {317, 170}, true},
        {"JustPastTheSlack", {100, 100}, kBelowRight, {319, 170}, false},
        {"AwayFromTheReach", {100, 100}, kBelowRight, {100, 80}, false},
        {"LeftOfTheWay", {100, 100}, kBelowRight, {60, 150}, false},
        {"BeyondTheReach", {100, 100}, kBelowRight, {400, 300}, false},
        {"UpToATipAbove", {500, 500}, kAboveLeft, {470, 490}, true},
        {"RightOfATipAbove", {500, 500}, kAboveLeft, {520, 490}, false},
        {"NoReachNoWay", {100, 100}, TipRect{}, {100, 100}, false},
    };
    for (const CorridorCase& tested : cases) {
        EXPECT_EQ(OnTheWayToMark(tested.rest, tested.reach, kSlack, tested.point), tested.kept)
            << tested.name;
    }
}

struct MarkCase {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> log;
};

// A tip below right of the word read at 10,20, its mark in the top right corner: the rows
// down to the mark's bottom lead there, the tip goes on down to 136.
const TipStudyMark kMark{{16, 36, 216, 52}, {200, 40, 212, 52}, 8};

// A move that keeps the tip leaves no trace in the log. The press at 205,45 hits the mark and
// adds; 212,45 is already outside, since the right edge does not belong to the mark; 120,45 is in
// the reach but not on the mark and ends the tip. A move to 100,100 is still over the tip but
// below the reach. A rest on the way ends the tip only when its 500 ms are over and then reads
// there, unless the window below is the program's own.
TEST(CaptureController, PointerOnItsWayToTheStudyMarkKeepsTheTipAndItsPressAdds) {
    const std::vector<std::string> shown = Then(kEnd, kCaptureEdit);
    const MarkCase cases[] = {
        {"MovesOverTextTowardTheMarkThenOverTheTip",
         {Move(kEdit, 30, 50), Move(kOwnWindow, 120, 45), Move(kOwnWindow, 205, 45),
          LeftPress(205, 45)},
         Then(shown, {"study"})},
        {"MoveOverTheTipBelowTheReachEndsIt", {Move(kOwnWindow, 100, 100)}, Then(shown, kEnd)},
        {"PressOverTheReachBesideTheMarkEndsIt",
         {Move(kOwnWindow, 120, 45), LeftPress(120, 45)},
         Then(shown, kEnd)},
        {"PressBesideTheMarkEndsIt", {LeftPress(212, 45)}, Then(shown, kEnd)},
        {"MoveAwayFromTheTipEndsIt", {Move(kEdit, 10, 0)}, Then(shown, kEnd)},
        {"RestOnTheWayEndsTheTipAndReadsThere",
         {Move(kEdit, 30, 50), Wait(500)},
         Then(Then(shown, kEnd), {"capture 700 at 30,50", "translate [word] line 10-30"})},
        {"RestOverTheTipReadsNothingAndKeepsIt",
         {Move(kEdit, 30, 50), Move(kOwnWindow, 120, 45), Wait(500), LeftPress(205, 45)},
         Then(shown, {"study"})},
        {"AfterTheTipEndsAPressOnTheMarkIsOnlyActivity",
         {Move(kEdit, 600, 600), LeftPress(205, 45)},
         Then(Then(shown, kEnd), kEnd)},
    };
    for (const MarkCase& tested : cases) {
        // The view alone decides whether a mark is drawn.
        Rig rig;
        // The mark is set before the first rest, because the view reports it only once the
        // translation is shown.
        rig.view.markWhenShown = kMark;
        rig.log.clear();
        // Every case begins with the rest at 10,20 that brings up the tip, which is why each
        // expected log starts with the same entries.
        for (const Step& step : Then({Move(kEdit, 10, 20), Wait(500)}, tested.steps)) {
            rig.Run(step);
        }
        EXPECT_EQ(rig.log, tested.log) << tested.name;
    }
}

TEST(CaptureController, WithoutAMarkEveryMoveAndPressEndsTheTipAsBefore) {
    // The same points as in the marked cases, where they kept the tip or added the word.
    for (const Step& tested :
         {Move(kEdit, 30, 50), Move(kOwnWindow, 205, 45), LeftPress(205, 45)}) {
        Rig rig;
        rig.log.clear();
        for (const Step& step : {Move(kEdit, 10, 20), Wait(500), tested}) {
            rig.Run(step);
        }
        // The first ending comes from the move that started the rest, the second from the tested
        // step.
        EXPECT_EQ(rig.log, Then(Then(kEnd, kCaptureEdit), kEnd));
    }
}

}  // namespace
}  // namespace vokabix
