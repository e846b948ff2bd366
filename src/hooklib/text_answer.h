#pragma once

#include <string>

#include "hooklib/hook_protocol.h"
#include "hooklib/text_document.h"

namespace vokabix::hook {

enum class AnswerStatus {
    Answered,
    NotOnWord,  // the point lies outside the word's box: nothing is sent
    Failed,     // a call of the document failed: the fallback is asked
};

// The record of the WM_COPYDATA answer as UTF-16 units: start, end, the nine word
// units around the point. Sent with its terminating 0, so cbData = 2 * size() + 2.
struct RichTextAnswer {
    AnswerStatus status = AnswerStatus::Failed;
    std::u16string record;
    // The word's box in the control thread's screen coordinates, once answered.
    ScreenPoint wordTopLeft;
    ScreenPoint wordBottomRight;
};

RichTextAnswer ComposeRichTextAnswer(TextDocument& document, ScreenPoint point);

// The text object model first; when it is missing (document null) or fails, the same
// answer from the fallback document. Never throws: an answer that cannot be built,
// memory included, is Failed.
RichTextAnswer AnswerTextRequest(TextDocument* document, TextDocument& fallback,
                                 ScreenPoint point) noexcept;

}  // namespace vokabix::hook
