/*
 * Pumps the calling thread's messages until WM_QUIT and runs callables on new threads. Each
 * callable passes to its thread through the raw CreateThread parameter, and exceptions on either
 * side end as log entries. The log is held by reference, so it must outlive the workers.
 */
#include "platform/application_win.h"

#include <memory>

namespace vokabix {
namespace {

// The buffer holds seven characters and the NUL, so a longer class name is cut to 7 and fails the
// test for 6.
bool IsDialogWindow(HWND window) noexcept {
    wchar_t className[8] = {};
    return ::GetClassNameW(window, className, 8) == 6 && ::lstrcmpW(className, L"#32770") == 0;
}

struct WorkerStart {
    std::function<void()> work;
    DiagnosticLog& log;
};

DWORD WINAPI WorkerThreadProc(void* parameter) noexcept {
    const std::unique_ptr<WorkerStart> start(static_cast<WorkerStart*>(parameter));
    try {
        start->work();
    } catch (...) {
        start->log.Write("thread", "the work of a worker thread stopped on an error");
        return 1;
    }
    return 0;
}

}  // namespace

int CApplication::RunMessageLoop() noexcept {
    MSG message{};
    BOOL got = FALSE;
    while ((got = ::GetMessageW(&message, nullptr, 0, 0)) > 0) {
        const HWND root = message.hwnd != nullptr ? ::GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        // IsDialogMessageW has already dispatched what it accepts; going on would handle it twice.
        if (root != nullptr && IsDialogWindow(root) && ::IsDialogMessageW(root, &message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    if (got < 0) {
        log_.Write("message loop", "GetMessage failed; the program ends");
        return 1;
    }
    return static_cast<int>(message.wParam);
}

UniqueKernelHandle CApplication::StartWorkerThread(std::function<void()> work) noexcept {
    try {
        auto owned = std::make_unique<WorkerStart>(WorkerStart{std::move(work), log_});
        UniqueKernelHandle thread(
            ::CreateThread(nullptr, 0, &WorkerThreadProc, owned.get(), 0, nullptr));
        // The thread may have freed the block by now; release() only forgets the pointer. After a
        // failed start, owned still frees it.
        if (thread) {
            static_cast<void>(owned.release());
        } else {
            log_.Write("thread", "no worker thread could be started");
        }
        return thread;
    } catch (...) {
        log_.Write("thread", "no worker thread could be started");
        return UniqueKernelHandle();
    }
}

}  // namespace vokabix
