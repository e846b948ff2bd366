#pragma once

#include <windows.h>

#include <optional>

namespace vokabix {

// Our program is per-monitor DPI aware and sees physical pixels; a window of a
// DPI-unaware or system-aware program that the system scales works in its own logical
// coordinates. Converts a physical screen point into the window's client coordinates
// as the window itself sees them.
std::optional<POINT> PhysicalScreenToClient(HWND window, POINT physical) noexcept;

// The other way: a point of the window's client area as the window sees it, in physical
// screen pixels.
std::optional<POINT> ClientToPhysicalScreen(HWND window, POINT client) noexcept;

}  // namespace vokabix
