/*
 * Checks that CApplication runs work on a thread of its own, turns an exception there into exit
 * code 1 and one log line, and returns the quit code from its message loop. The worker tests wait
 * for the thread to end before they read what it left behind.
 */
#include "platform/application_win.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "diagnostics/recording_log.h"

namespace vokabix {
namespace {

DWORD WaitAndTakeExitCode(const UniqueKernelHandle& thread) {
    EXPECT_EQ(::WaitForSingleObject(thread.get(), 10000), WAIT_OBJECT_0);
    // Differs from the expected codes 0 and 1, so a failed query cannot look like a result.
    DWORD exitCode = 99;
    ::GetExitCodeThread(thread.get(), &exitCode);
    return exitCode;
}

class CApplicationTest : public ::testing::Test {
protected:
    // Declared first, since application_ is built from it.
    RecordingLog log_;
    CApplication application_{log_};
};

TEST_F(CApplicationTest, WorkerThreadRunsTheWorkOnAThreadOfItsOwn) {
    std::atomic<DWORD> workerThread = 0;
    const UniqueKernelHandle thread =
        application_.StartWorkerThread([&] { workerThread = ::GetCurrentThreadId(); });
    ASSERT_TRUE(thread);
    EXPECT_EQ(WaitAndTakeExitCode(thread), 0u);
    EXPECT_NE(workerThread.load(), 0u);
    EXPECT_NE(workerThread.load(), ::GetCurrentThreadId());
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(CApplicationTest, AnExceptionEndsOnlyTheWorkAndIsLogged) {
    const UniqueKernelHandle thread =
        application_.StartWorkerThread([] { throw std::runtime_error("load failed"); });
    ASSERT_TRUE(thread);
    EXPECT_EQ(WaitAndTakeExitCode(thread), 1u);
    EXPECT_EQ(
        log_.lines,
        (std::vector<std::string>{"thread: the work of a worker thread stopped on an error"}));
}

TEST_F(CApplicationTest, MessageLoopEndsWithTheQuitCode) {
    ::PostQuitMessage(7);
    // WM_QUIT is already pending for this thread, so the loop ends without further input.
    EXPECT_EQ(application_.RunMessageLoop(), 7);
    EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
}  // namespace vokabix
