#pragma once

#include <windows.h>

#include "capture/capture_ports.h"
#include "capture/edit_control_win.h"
#include "capture/edit_reader.h"

namespace vokabix {

// CaptureAt: reads the text under a screen point (physical pixels) from the window there.
class TextSourceWin final : public TextSource {
public:
    SourceText CaptureAt(std::uint64_t window, hook::ScreenPoint point) override;

private:
    EditReader editReader_{EditReader::kMaxTextUnits, LineCopiesAcrossProcesses()};
};

}  // namespace vokabix
