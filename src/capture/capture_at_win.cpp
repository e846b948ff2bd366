#include "capture/capture_at_win.h"

#include "capture/automation_source_win.h"
#include "capture/browser_document_win.h"
#include "capture/edit_control_win.h"
#include "capture/source_kind.h"
#include "platform/window_value_win.h"

namespace vokabix {

namespace {

constexpr int kClassNameBuffer = 60;
// The hook library answers within a millisecond or two; a program busier than this is asked
// with the messages, each with their own time-out.
constexpr UINT kHookAnswerTimeoutMs = 100;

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
            if (!ReadThroughHook(target, edit, point, read)) {
                read.request = editReader_.Read(edit, point);
                read.line = editReader_.LastLineBox();
            }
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

bool TextSourceWin::ReadThroughHook(HWND edit, EditControlWin& control, hook::ScreenPoint point,
                                    SourceText& read) {
    const std::optional<hook::ScreenPoint> client = control.ScreenToClient(point);
    if (editRequest_ == 0 || edit == silentEdit_ || !client) {
        return false;
    }
    const std::uint32_t serial = editAnswer_.Expect(AsValue(edit));
    DWORD_PTR ignored = 0;
    const bool returned = ::SendMessageTimeoutW(edit, editRequest_, serial,
                                                static_cast<LPARAM>(hook::PackPoint(*client)),
                                                SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT,
                                                kHookAnswerTimeoutMs, &ignored) != 0;
    const std::optional<EditTextReply> reply = editAnswer_.Finish();
    if (!reply) {
        if (returned) {
            silentEdit_ = edit;
        }
        return false;
    }
    if (reply->status == hook::EditTextStatus::kReadByReceiver) {
        return false;
    }
    read.request = reply->request;
    if (reply->line) {
        read.line = ScreenLineBox(control, *reply->line);
    }
    return true;
}

void TextSourceWin::OnEditAnswer(std::uint64_t sender, std::uint64_t dataId,
                                 std::span<const std::byte> data) {
    editAnswer_.Take(sender, dataId, data);
}

void TextSourceWin::CancelPendingRead() {
    if (automation_) {
        automation_->Cancel();
    }
}

}  // namespace vokabix
