#pragma once

#include <windows.h>

namespace vokabix {

// The effective DPI of a monitor (96 where the system cannot tell), and of the monitor
// nearest a screen point.
int MonitorDpi(HMONITOR monitor) noexcept;
int DpiAt(POINT screenPoint) noexcept;

}  // namespace vokabix
