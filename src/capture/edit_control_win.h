#pragma once

#include <windows.h>

#include "capture/edit_reader.h"

namespace vokabix {

// How EM_GETLINE copies into another process on the system we run on: Wine's copies half
// the line, and into some programs kills them.
LineCopies LineCopiesAcrossProcesses();

// A standard edit control, of any process, read with its own messages (the system
// carries their buffers across processes). A program that does not answer in time is
// not asked again for this read, so a hung program never stops ours for long.
class EditControlWin final : public EditControl {
public:
    explicit EditControlWin(HWND edit) : window_(edit) {}

    std::optional<hook::ScreenPoint> ScreenToClient(hook::ScreenPoint screen) override;
    bool IsPassword() noexcept override;
    std::uint32_t CharFromPos(hook::ScreenPoint client) noexcept override;
    std::int32_t LineIndex(std::int32_t line) noexcept override;
    std::int32_t LineLength(std::int32_t index) noexcept override;
    std::int32_t GetLine(std::int32_t line, std::span<char16_t> buffer) override;
    std::int32_t GetText(std::span<char16_t> buffer) override;
    std::optional<hook::ScreenPoint> PosFromChar(std::int32_t index) noexcept override;
    hook::ScreenPoint ClientSize() noexcept override;
    std::optional<hook::ScreenPoint> ClientToScreen(hook::ScreenPoint client) override;

private:
    LRESULT Ask(UINT message, WPARAM wParam, LPARAM lParam, LRESULT unanswered) noexcept;

    HWND window_;
    bool answering_ = true;
};

}  // namespace vokabix
