#pragma once

#include <windows.h>

#include <optional>

#include "diagnostics/diagnostic_log.h"
#include "hooklib/hook_protocol.h"
#include "tooltip/tip_component.h"
#include "words/capture_request.h"

namespace vokabix {

// The words under a screen point (physical pixels) of an "Internet Explorer_Server"
// window, through the document it hands out for WM_HTML_GETOBJECT; wordBox receives the
// word's box on the screen, in physical pixels. A reading that throws is logged and gives
// nothing.
std::optional<CaptureRequest> ReadBrowserWindow(HWND window, hook::ScreenPoint point,
                                                std::optional<TipRect>& wordBox,
                                                DiagnosticLog& log) noexcept;

}  // namespace vokabix
