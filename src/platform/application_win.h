#pragma once

#include <windows.h>

#include <functional>

#include "diagnostics/diagnostic_log.h"
#include "platform/kernel_handles_win.h"

namespace vokabix {

// The user-interface thread's message loop and the start of worker threads; what goes
// wrong in either is written to the log.
class CApplication {
public:
    explicit CApplication(DiagnosticLog& log) noexcept : log_(log) {}
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    // Runs until WM_QUIT and gives its exit code. Keyboard navigation of modeless
    // dialogs works without a list of them: the top-level window of every message is
    // asked whether it is a dialog.
    int RunMessageLoop() noexcept;

    // Starts a thread of normal priority and default stack size running the work; none
    // when the thread could not be created. An exception from the work ends only the work.
    UniqueKernelHandle StartWorkerThread(std::function<void()> work) noexcept;

private:
    DiagnosticLog& log_;
};

}  // namespace vokabix
