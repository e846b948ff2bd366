#pragma once

#include <windows.h>

namespace vokabix {

// The effective DPI of a monitor (96 where the system cannot tell), and of the monitor
// nearest a screen point.
int MonitorDpi(HMONITOR monitor) noexcept;
int DpiAt(POINT screenPoint) noexcept;

// A length given for 96 DPI at another DPI, rounded to the nearest pixel.
int ScaledForDpi(int length, int dpi) noexcept;

}  // namespace vokabix
