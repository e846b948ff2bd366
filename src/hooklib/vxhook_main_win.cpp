#include <windows.h>

// Mapped into every process with a user interface once its hooks are installed: thread
// notifications are not needed there.
BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        ::DisableThreadLibraryCalls(module);
    }
    return TRUE;
}
