#pragma once

#include <windows.h>

#include "capture/capture_ports.h"
#include "capture/edit_reader.h"

namespace vokabix {

// CaptureAt: reads the text under a screen point (physical pixels) from the window
// there and adds its candidates to the list.
class TextSourceWin final : public TextSource {
public:
    SourceKind CaptureAt(std::uint64_t window, hook::ScreenPoint point,
                         CandidateList& candidates) override;
    std::optional<TipRect> LastLineBox() const override { return lineBox_; }

private:
    EditReader editReader_;
    std::optional<TipRect> lineBox_;
};

}  // namespace vokabix
