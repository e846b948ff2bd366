/*
 * Runs the message loop and starts worker threads. A thread receives its work as a heap-allocated
 * function whose ownership passes to it once it has been created.
 */
#include "platform/application_win.h"

#include <memory>

namespace vokabix {
namespace {

bool IsDialogWindow(HWND window) noexcept {
    wchar_t className[8] = {};
    // A longer class name is cut to seven characters in this buffer, so a length of 6 rules it
    // out.
    return ::GetClassNameW(window, className, 8) == 6 && ::lstrcmpW(className, L"#32770") == 0;
}

DWORD WINAPI WorkerThreadProc(void* parameter) noexcept {
    const std::unique_ptr<std::function<void()>> work(
        static_cast<std::function<void()>*>(parameter));
    // An exception must not leave the thread procedure, where it would end the process; it becomes
    // exit code 1.
    try {
        (*work)();
    } catch (...) {
        return 1;
    }
    return 0;
}

}  // namespace

int CApplication::RunMessageLoop() noexcept {
    MSG message{};
    // GetMessageW returns -1 on an error, so testing for above zero ends the loop then as well.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        const HWND root = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        // A message the dialog has handled must not be translated or dispatched again.
        if (root != nullptr && IsDialogWindow(root) && ::IsDialogMessageW(root, &message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

UniqueKernelHandle CApplication::StartWorkerThread(std::function<void()> work) noexcept {
    try {
        auto owned = std::make_unique<std::function<void()>>(std::move(work));
        UniqueKernelHandle thread(
            ::CreateThread(nullptr, 0, &WorkerThreadProc, owned.get(), 0, nullptr));
        // The thread may already have deleted the work, so release only forgets the pointer.
        // Without a thread, the work is freed here.
        if (thread) {
            static_cast<void>(owned.release());
        }
        return thread;
    } catch (...) {
        return UniqueKernelHandle();
    }
}

}  // namespace vokabix
