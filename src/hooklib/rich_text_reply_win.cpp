#include <optional>

#include "hooklib/hook_procedures_win.h"
#include "hooklib/rich_edit_messages_win.h"
#include "hooklib/text_answer.h"
#include "hooklib/text_document_win.h"

namespace vokabix::hook {

namespace {

// The answer is sent from the control's own thread: a program of ours that does not take
// it in time must not keep the user's program waiting.
constexpr UINT kDeliveryTimeoutMs = 1000;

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
        COPYDATASTRUCT data{};
        data.dwData = kRichTextDataId;
        data.cbData = static_cast<DWORD>(2 * answer.record.size() + 2);
        data.lpData = const_cast<char16_t*>(answer.record.c_str());
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(receiver, WM_COPYDATA, reinterpret_cast<WPARAM>(richEdit),
                            reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT,
                            kDeliveryTimeoutMs, &ignored);
    } catch (...) {
    }
}

}  // namespace vokabix::hook
