#pragma once

#include <windows.h>

#include "capture/capture_ports.h"
#include "capture/edit_reader.h"
#include "diagnostics/diagnostic_log.h"

namespace vokabix {

// CaptureAt: reads the text under a screen point (physical pixels) from the window there.
class TextSourceWin final : public TextSource {
public:
    explicit TextSourceWin(DiagnosticLog& log) noexcept : log_(log) {}

    SourceText CaptureAt(std::uint64_t window, hook::ScreenPoint point) override;

private:
    DiagnosticLog& log_;
    EditReader editReader_;
};

}  // namespace vokabix
