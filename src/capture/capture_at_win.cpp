#include "capture/capture_at_win.h"

#include "capture/automation_source_win.h"
#include "capture/browser_document_win.h"
#include "capture/edit_control_win.h"
#include "capture/source_kind.h"
#include "platform/window_value_win.h"

namespace vokabix {

namespace {

constexpr int kClassNameBuffer = 60;

}  // namespace

SourceText TextSourceWin::CaptureAt(std::uint64_t window, hook::ScreenPoint point) {
    const HWND target = AsWindow(window);
    wchar_t className[kClassNameBuffer] = {};
    const int length = GetClassNameW(target, className, kClassNameBuffer);
    const std::u16string_view name(reinterpret_cast<const char16_t*>(className),
                                   length > 0 ? static_cast<std::size_t>(length) : 0);
    SourceText read;
    switch (SourceKindOfClass(name)) {
        case SourceKind::EditSource: {
            EditControlWin edit(target);
            read.request = editReader_.Read(edit, point);
            read.line = editReader_.LastLineBox();
            break;
        }
        case SourceKind::BrowserSource:
            read.request = ReadBrowserWindow(target, point, read.line, log_);
            break;
        case SourceKind::RichEditSource:
            read.answerPending = true;
            break;
        case SourceKind::NoSource:
            read.automationPending = automation_ && automation_->StartRead(target, point);
            break;
    }
    return read;
}

void TextSourceWin::CancelPendingRead() {
    if (automation_) {
        automation_->Cancel();
    }
}

}  // namespace vokabix
