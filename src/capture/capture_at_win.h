#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

#include "capture/capture_ports.h"
#include "capture/edit_control_win.h"
#include "capture/edit_reader.h"
#include "capture/edit_text_record.h"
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
    // The hook library's WM_COPYDATA answer to an edit control's request, which arrives
    // while CaptureAt waits for the request to return.
    void OnEditAnswer(std::uint64_t sender, std::uint64_t dataId, std::span<const std::byte> data);

private:
    // The line as the hook library read it inside the control's thread, in one message
    // each way; false when it did not answer, and the control is asked here.
    bool ReadThroughHook(HWND edit, EditControlWin& control, hook::ScreenPoint point,
                         SourceText& read);

    DiagnosticLog& log_;
    EditReader editReader_{EditReader::kMaxTextUnits, LineCopiesAcrossProcesses()};
    EditAnswerWait editAnswer_;
    const UINT editRequest_ = ::RegisterWindowMessageW(hook::kEditRequestNameW);
    // The last window whose process answered the request without the hook library (a
    // program of the other bitness): it is not asked again.
    HWND silentEdit_ = nullptr;
    AutomationSourceWin* automation_;
};

}  // namespace vokabix
