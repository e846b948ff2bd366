#pragma once

#include <windows.h>

#include "capture/capture_ports.h"
#include "capture/edit_control_win.h"
#include "capture/edit_reader.h"
#include "diagnostics/diagnostic_log.h"

namespace vokabix {

class AutomationSourceWin;

// CaptureAt: reads the text under a screen point (physical pixels) from the window there.
// Given an automation source, a window of no classic kind is read through it.
class TextSourceWin final : public TextSource {
public:
    TextSourceWin(DiagnosticLog& log, AutomationSourceWin* automation = nullptr) noexcept
        : log_(log), automation_(automation) {}

    SourceText CaptureAt(std::uint64_t window, hook::ScreenPoint point) override;
    void CancelPendingRead() override;

private:
    DiagnosticLog& log_;
    EditReader editReader_{EditReader::kMaxTextUnits, LineCopiesAcrossProcesses()};
    AutomationSourceWin* automation_;
};

}  // namespace vokabix
