#include "capture/selection_translation.h"

#include "capture/selection_text.h"
#include "hooklib/hook_protocol.h"
#include "text/code_page.h"

namespace vokabix {

std::optional<CaptureRequest> SelectionTranslation::CopySelectionOf(std::uint64_t window) {
    // The simulated C must not be reported as a key press that ends a translation.
    system_.SetData(hook::SD_QUIETKEYS, 1);
    system_.JoinClipboardViewers();
    std::optional<CaptureRequest> request = CopySelection(window);
    system_.LeaveClipboardViewers();
    system_.SetData(hook::SD_QUIETKEYS, 0);
    return request;
}

std::optional<CaptureRequest> SelectionTranslation::CopySelection(std::uint64_t window) {
    if (IsExcluded(window)) {
        return std::nullopt;
    }
    ClipboardSnapshot snapshot(clipboard_);
    snapshot.Save();
    SimulateCtrlC();
    const std::u16string text = ReadCopiedText();
    snapshot.Restore();
    CaptureRequest request;
    request.text = TrimSelection(text);
    return request;
}

bool SelectionTranslation::IsExcluded(std::uint64_t window) {
    return window == 0 ||
           CopyExclusions::IsExcluded(system_.ProcessNameOf(window), system_.ClassNameOf(window));
}

// The clipboard is read as soon as the last event is sent: the application has the
// pause between the C's press and release to copy.
void SelectionTranslation::SimulateCtrlC() {
    system_.SendKey(kVirtualKeyControl, kKeyEventExtended);
    system_.SendKey(kVirtualKeyC, kKeyEventExtended);
    system_.Sleep(kCopyPauseMs);
    system_.SendKey(kVirtualKeyC, kKeyEventExtended | kKeyEventUp);
    system_.SendKey(kVirtualKeyControl, kKeyEventExtended | kKeyEventUp);
}

std::u16string SelectionTranslation::ReadCopiedText() {
    if (!clipboard_.Open()) {
        return {};
    }
    // The system offers every text format converted from the one the application put
    // there; 8-bit text would come back in the system's code page. Told the locale, it
    // converts into Russian, and the 8-bit text itself is read as Russian.
    std::u16string text;
    const std::uint32_t offered = clipboard_.FirstTextFormat();
    if (offered == kClipboardUnicodeText) {
        text = clipboard_.UnicodeText();
    } else {
        clipboard_.PutLocale(kRussianLocale);
        if (offered != 0) {
            text = BytesToText(clipboard_.AnsiText(), 0);
        }
    }
    clipboard_.Close();
    return text;
}

}  // namespace vokabix
