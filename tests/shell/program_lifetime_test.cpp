/*
 * Checks which start-up and shutdown steps RunProgram takes, and in what order, without starting
 * any real window or tray. A recording implementation of StartupSteps adds one entry to a log for
 * each call and lets a test make the mutex, OLE or tray step fail. Each test compares the whole
 * log, so a missing, extra or reordered step fails it.
 */
#include "shell/program_lifetime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vokabix {
namespace {

class RecordingSteps final : public StartupSteps {
public:
    std::vector<std::string> calls;
    bool mutexFree = true;
    bool oleWorks = true;
    bool trayWorks = true;

    bool CreateSingleInstanceMutex() override { return Record("mutex", mutexFree); }
    void SetRussianLocale() override { calls.push_back("locale"); }
    void InitializeCommonControls() override { calls.push_back("common controls"); }
    bool InitializeOle() override { return Record("ole", oleWorks); }
    void ReportOleFailure() override { calls.push_back("ole failure message"); }
    void CreateCaptureController() override { calls.push_back("capture"); }
    bool CreateTray() override { return Record("tray", trayWorks); }
    int RunMessageLoop() override {
        calls.push_back("loop");
        // Not 0, so that the loop's own result can be told from the 0 returned when the mutex or
        // OLE step fails.
        return 3;
    }
    void CloseMutex() override { calls.push_back("close mutex"); }
    void DestroyOnDemandObjects() override { calls.push_back("on-demand objects"); }
    void UninitializeOle() override { calls.push_back("ole end"); }

private:
    // Logs before returning, so a step that fails still shows in the log.
    bool Record(const char* call, bool result) {
        calls.push_back(call);
        return result;
    }
};

using Calls = std::vector<std::string>;

TEST(RunProgram, StartsInOrderRunsTheLoopAndShutsDownInReverse) {
    RecordingSteps steps;
    EXPECT_EQ(RunProgram(steps), 3);
    EXPECT_EQ(steps.calls, (Calls{"mutex", "locale", "common controls", "ole", "capture", "tray",
                                  "loop", "close mutex", "on-demand objects", "ole end"}));
}

TEST(RunProgram, SecondCopyEndsSilentlyThroughTheShutdownSteps) {
    RecordingSteps steps;
    steps.mutexFree = false;
    EXPECT_EQ(RunProgram(steps), 0);
    // The mutex is closed even though its step returned false, but "ole end" must be absent
    // because OLE was never started.
    EXPECT_EQ(steps.calls, (Calls{"mutex", "close mutex", "on-demand objects"}));
}

TEST(RunProgram, OleFailureIsReportedAndEndsBeforeAnyWindow) {
    RecordingSteps steps;
    steps.oleWorks = false;
    EXPECT_EQ(RunProgram(steps), 0);
    EXPECT_EQ(steps.calls, (Calls{"mutex", "locale", "common controls", "ole",
                                  "ole failure message", "close mutex", "on-demand objects"}));
}

TEST(RunProgram, TrayFailureEndsWithoutTheLoop) {
    RecordingSteps steps;
    steps.trayWorks = false;
    // OLE had started by then, so "ole end" is still expected although the loop never ran.
    RunProgram(steps);
    EXPECT_EQ(steps.calls, (Calls{"mutex", "locale", "common controls", "ole", "capture", "tray",
                                  "close mutex", "on-demand objects", "ole end"}));
}

}  // namespace
}  // namespace vokabix
