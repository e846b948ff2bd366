/*
 * Asks the system for a monitor's DPI and converts lengths from the 96 DPI baseline.
 */
#include "platform/monitor_dpi_win.h"

#include <shellscalingapi.h>

namespace vokabix {

int MonitorDpi(HMONITOR monitor) noexcept {
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (SUCCEEDED(::GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX > 0) {
        return static_cast<int>(dpiX);
    }
    return USER_DEFAULT_SCREEN_DPI;
}

// A point outside the monitors still gets the nearest one, never a null monitor.
int DpiAt(POINT screenPoint) noexcept {
    return MonitorDpi(::MonitorFromPoint(screenPoint, MONITOR_DEFAULTTONEAREST));
}

int ScaledForDpi(int length, int dpi) noexcept {
    // A length of 7 at 120 DPI is 8.75 and becomes 9.
    return ::MulDiv(length, dpi, USER_DEFAULT_SCREEN_DPI);
}

}  // namespace vokabix
