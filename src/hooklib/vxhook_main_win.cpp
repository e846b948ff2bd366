#include <windows.h>

#include <cstdint>

#include "hooklib/hook_procedures_win.h"
#include "hooklib/shared_state.h"

namespace {

// One instance for every process that maps the library: the section is shared.
__attribute__((section(".shared"), shared)) vokabix::hook::SharedState gShared{};

}  // namespace

// Mapped into every process with a user interface once its hooks are installed: thread
// notifications are not needed there.
BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        ::DisableThreadLibraryCalls(module);
        vokabix::hook::RememberOwnProcess();
    }
    return TRUE;
}

extern "C" __declspec(dllexport) std::uint32_t SetData(std::uint32_t code, std::int64_t value) {
    return vokabix::hook::RunSetData(gShared, code, value);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK Alpha(int code, WPARAM wParam, LPARAM lParam) {
    return vokabix::hook::RunAlpha(gShared, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK Beta(int code, WPARAM wParam, LPARAM lParam) {
    return vokabix::hook::RunBeta(gShared, code, wParam, lParam);
}
