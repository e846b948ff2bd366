/*
 * Registers a window class for the program's own module unless the name is taken there already, so
 * it can be called before each window is created.
 */
#include "platform/window_class_win.h"

namespace vokabix {

bool EnsureWindowClass(const wchar_t* className, WNDPROC procedure) noexcept {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A class found here keeps its own procedure; the argument is ignored.
    if (::GetClassInfoExW(instance, className, &existing)) {
        return true;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    return ::RegisterClassExW(&windowClass) != 0;
}

}  // namespace vokabix
