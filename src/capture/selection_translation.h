#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "capture/capture_ports.h"
#include "capture/clipboard.h"
#include "words/capture_request.h"

namespace vokabix {

// What the selection copy needs of the system besides the clipboard.
class SelectionSystem {
public:
    virtual ~SelectionSystem() = default;
    virtual void SetData(std::uint32_t code, std::int64_t value) = 0;
    // Heads the clipboard viewer chain with the controller's window, keeping the next
    // one; while it stands there the other viewers hear nothing of the copy.
    virtual void JoinClipboardViewers() = 0;
    virtual void LeaveClipboardViewers() = 0;
    // The base name of the main module of the window's process; empty when it cannot
    // be read.
    virtual std::u16string ProcessNameOf(std::uint64_t window) = 0;
    virtual std::u16string ClassNameOf(std::uint64_t window) = 0;
    // One keyboard event through its own SendInput call.
    virtual void SendKey(std::uint16_t virtualKey, std::uint32_t flags) = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
};

inline constexpr std::uint16_t kVirtualKeyControl = 0x11;
inline constexpr std::uint16_t kVirtualKeyC = 0x43;
inline constexpr std::uint32_t kKeyEventExtended = 1;  // KEYEVENTF_EXTENDEDKEY
inline constexpr std::uint32_t kKeyEventUp = 2;        // KEYEVENTF_KEYUP
inline constexpr std::uint32_t kCopyPauseMs = 20;

// Reads a window's selection by copying it through the clipboard, which is put back as
// it was, with the hook library quiet and the other clipboard viewers told nothing.
class SelectionTranslation final : public SelectionSource {
public:
    SelectionTranslation(SelectionSystem& system, Clipboard& clipboard)
        : system_(system), clipboard_(clipboard) {}

    std::optional<CaptureRequest> CopySelectionOf(std::uint64_t window) override;
    // The copy alone: the trimmed selection.
    std::optional<CaptureRequest> CopySelection(std::uint64_t window);

private:
    bool IsExcluded(std::uint64_t window);
    void SimulateCtrlC();
    std::u16string ReadCopiedText();

    SelectionSystem& system_;
    Clipboard& clipboard_;
};

}  // namespace vokabix
