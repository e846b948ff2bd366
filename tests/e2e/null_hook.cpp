// Hook procedures that only pass the message on: what any system-wide hook costs a
// program under this system, the baseline for ours.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK NullAlpha(int code, WPARAM wParam,
                                                            LPARAM lParam) {
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK NullBeta(int code, WPARAM wParam,
                                                           LPARAM lParam) {
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
