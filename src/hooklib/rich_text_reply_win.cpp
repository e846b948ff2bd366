#include <cstdint>
#include <optional>
#include <string>

#include "hooklib/hook_procedures_win.h"
#include "hooklib/rich_edit_messages_win.h"
#include "hooklib/text_answer.h"
#include "hooklib/text_document_win.h"

namespace vokabix::hook {

namespace {

// The answer is sent from the control's own thread: a program of ours that does not take
// it in time must not keep the user's program waiting.
constexpr UINT kDeliveryTimeoutMs = 1000;

void AppendInt32(std::u16string& units, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    units += static_cast<char16_t>(bits & 0xFFFF);
    units += static_cast<char16_t>(bits >> 16);
}

// The record, its terminator, and the word's box in the physical pixels the receiver
// works in; this thread may see a scaled, logical screen.
std::u16string RecordWithWordBox(HWND richEdit, const RichTextAnswer& answer) {
    POINT topLeft{answer.wordTopLeft.x, answer.wordTopLeft.y};
    POINT bottomRight{answer.wordBottomRight.x, answer.wordBottomRight.y};
    LogicalToPhysicalPointForPerMonitorDPI(richEdit, &topLeft);
    LogicalToPhysicalPointForPerMonitorDPI(richEdit, &bottomRight);
    std::u16string units = answer.record;
    units += u'\0';
    AppendInt32(units, topLeft.x);
    AppendInt32(units, topLeft.y);
    AppendInt32(units, bottomRight.x);
    AppendInt32(units, bottomRight.y);
    return units;
}

}  // namespace

// The point is the one the system recorded in the posted request, in the coordinates
// of this thread: the same ones the control's object model and messages expect.
void AnswerRichTextRequest(HWND richEdit, POINT point, HWND receiver) noexcept {
    try {
        std::optional<TomTextDocument> model;
        if (auto document = OpenTextDocument(richEdit)) {
            model.emplace(std::move(document));
        }
        RichEditMessagesWin messages(richEdit);
        FallbackTextDocument fallback(messages);
        const RichTextAnswer answer =
            AnswerTextRequest(model ? &*model : nullptr, fallback, {point.x, point.y});
        if (answer.status != AnswerStatus::Answered) {
            return;
        }
        const std::u16string units = RecordWithWordBox(richEdit, answer);
        COPYDATASTRUCT data{};
        data.dwData = kRichTextDataId;
        data.cbData = static_cast<DWORD>(2 * units.size());
        data.lpData = const_cast<char16_t*>(units.data());
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(receiver, WM_COPYDATA, reinterpret_cast<WPARAM>(richEdit),
                            reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT,
                            kDeliveryTimeoutMs, &ignored);
    } catch (...) {
        // Silent on purpose: this runs in another program's process, which has no log of ours.
    }
}

}  // namespace vokabix::hook
