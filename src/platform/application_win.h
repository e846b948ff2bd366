#pragma once

#include <windows.h>

#include <functional>

#include "platform/kernel_handles_win.h"

namespace vokabix {

// The user-interface thread's message loop and the start of worker threads.
class CApplication {
public:
    // Runs until WM_QUIT and gives its exit code. Keyboard navigation of modeless
    // dialogs works without a list of them: the top-level window of every message is
    // asked whether it is a dialog.
    static int RunMessageLoop() noexcept;

    // Starts a thread of normal priority and default stack size running the work; none
    // when the thread could not be created. An exception from the work ends only the work.
    static UniqueKernelHandle StartWorkerThread(std::function<void()> work) noexcept;
};

}  // namespace vokabix
