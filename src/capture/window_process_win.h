#pragma once

#include <windows.h>

#include "capture/capture_ports.h"

namespace vokabix {

// The process that owns the window: its main module's base name and its ProcessStamp.
WindowProcess ProcessOfWindow(HWND window);

}  // namespace vokabix
