/*
 * Checks that CApplication runs work on a separate thread, turns the outcome into the thread's
 * exit code and returns the quit code from its message loop.
 */
#include "platform/application_win.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace vokabix {
namespace {

DWORD WaitAndTakeExitCode(const UniqueKernelHandle& thread) {
    // EXPECT is used since ASSERT cannot stand in a function that returns a value. After a timeout
    // the code read below is STILL_ACTIVE, 259, which also fails the callers' comparison.
    EXPECT_EQ(::WaitForSingleObject(thread.get(), 10000), WAIT_OBJECT_0);
    DWORD exitCode = 99;
    ::GetExitCodeThread(thread.get(), &exitCode);
    return exitCode;
}

TEST(CApplication, WorkerThreadRunsTheWorkOnAThreadOfItsOwn) {
    // The worker writes this and the test reads it after waiting for the thread. 0 is never a
    // valid thread ID, so it means that the work did not run.
    std::atomic<DWORD> workerThread = 0;
    const UniqueKernelHandle thread =
        CApplication::StartWorkerThread([&] { workerThread = ::GetCurrentThreadId(); });
    ASSERT_TRUE(thread);
    EXPECT_EQ(WaitAndTakeExitCode(thread), 0u);
    EXPECT_NE(workerThread.load(), 0u);
    EXPECT_NE(workerThread.load(), ::GetCurrentThreadId());
}

// An exception leaving a thread function would end the whole test process. Here it becomes exit
// code 1, where finished work gives 0.
TEST(CApplication, AnExceptionEndsOnlyTheWork) {
    const UniqueKernelHandle thread =
        CApplication::StartWorkerThread([] { throw std::runtime_error("load failed"); });
    ASSERT_TRUE(thread);
    EXPECT_EQ(WaitAndTakeExitCode(thread), 1u);
}

TEST(CApplication, MessageLoopEndsWithTheQuitCode) {
    ::PostQuitMessage(7);
    EXPECT_EQ(CApplication::RunMessageLoop(), 7);
}

}  // namespace
}  // namespace vokabix
