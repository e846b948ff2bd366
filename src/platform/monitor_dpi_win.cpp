#include "platform/monitor_dpi_win.h"

#include <shellscalingapi.h>

#include "dpi/dpi_scale.h"

namespace vokabix {

int MonitorDpi(HMONITOR monitor) noexcept {
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (SUCCEEDED(::GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX > 0) {
        return static_cast<int>(dpiX);
    }
    return kBaseDpi;
}

// A point outside the monitors still gets the nearest one, never a null monitor.
int DpiAt(POINT screenPoint) noexcept {
    return MonitorDpi(::MonitorFromPoint(screenPoint, MONITOR_DEFAULTTONEAREST));
}

}  // namespace vokabix
