#pragma once

#include <windows.h>

#include "capture/selection_translation.h"
#include "hooklib/hook_protocol.h"

namespace vokabix {

// The system side of the selection copy, for the capture controller's window.
class SelectionSystemWin final : public SelectionSystem {
public:
    // setData may be null (no hook library): its calls are skipped.
    SelectionSystemWin(HWND controllerWindow, hook::SetDataProc setData)
        : window_(controllerWindow), setData_(setData) {}

    void SetData(std::uint32_t code, std::int64_t value) override;
    void JoinClipboardViewers() override;
    void LeaveClipboardViewers() override;
    std::u16string ProcessNameOf(std::uint64_t window) override;
    std::u16string ClassNameOf(std::uint64_t window) override;
    void SendKey(std::uint16_t virtualKey, std::uint32_t flags) override;
    void Sleep(std::uint32_t milliseconds) override;

private:
    HWND window_;
    hook::SetDataProc setData_;
    HWND nextViewer_ = nullptr;
};

}  // namespace vokabix
