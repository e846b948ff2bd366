#include <optional>

#include "hooklib/hook_procedures_win.h"
#include "hooklib/rich_edit_messages_win.h"
#include "hooklib/text_answer.h"
#include "hooklib/text_document_win.h"

namespace vokabix::hook {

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
        SendMessageW(receiver, WM_COPYDATA, reinterpret_cast<WPARAM>(richEdit),
                     reinterpret_cast<LPARAM>(&data));
    } catch (...) {
    }
}

}  // namespace vokabix::hook
