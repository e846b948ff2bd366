#pragma once

#include <windows.h>

namespace vokabix {

// Restores a minimised window and makes it the foreground window; nothing for null.
inline void BringWindowToFront(HWND window) noexcept {
    if (window == nullptr) {
        return;
    }
    if (::IsIconic(window)) {
        ::ShowWindow(window, SW_RESTORE);
    }
    ::SetForegroundWindow(window);
}

}  // namespace vokabix
