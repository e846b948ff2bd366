#include "hooklib/text_answer.h"

#include <cstdint>

namespace vokabix::hook {

namespace {

constexpr std::int32_t kNeighbours = 4;

// Left and top edges inside, right and bottom outside. A word of no width, or one
// wrapped so that its end lies left of its start, is accepted on its lines left of
// its start.
bool IsInWordBox(ScreenPoint topLeft, ScreenPoint bottomRight, ScreenPoint point) {
    if (topLeft.x < bottomRight.x) {
        return topLeft.x <= point.x && point.x < bottomRight.x && topLeft.y <= point.y &&
               point.y < bottomRight.y;
    }
    return topLeft.y <= point.y && point.y <= bottomRight.y && point.x <= topLeft.x;
}

// Appends the units from through to in text order. Places beyond the text's end come back empty
// and add nothing, so the record may hold fewer than nine units; false means that a call failed.
bool AppendNeighbours(TextRange& range, std::int32_t from, std::int32_t to,
                      std::u16string& record) {
    for (std::int32_t k = from; k <= to; ++k) {
        const std::optional<std::u16string> word = NeighbourWord(range, k);
        if (!word) {
            return false;
        }
        // A paragraph mark standing as a unit of its own becomes a space, which keeps the words on
        // both sides apart in the record.
        if (*word == u"\r") {
            record += u' ';
        } else {
            record += *word;
        }
    }
    return true;
}

}  // namespace

RichTextAnswer ComposeRichTextAnswer(TextDocument& document, ScreenPoint point) {
    RichTextAnswer answer;
    const std::unique_ptr<TextRange> range = document.RangeFromPoint(point);
    if (!range || !range->ExpandToWord()) {
        return answer;
    }
    const std::optional<ScreenPoint> topLeft = range->StartTopLeft();
    const std::optional<ScreenPoint> bottomRight = range->EndBottomRight();
    if (!topLeft || !bottomRight) {
        return answer;
    }
    // Expanding always picks some word, even for a point in empty space beside the text, so the
    // box decides whether the point is really on it.
    if (!IsInWordBox(*topLeft, *bottomRight, point)) {
        answer.status = AnswerStatus::NotOnWord;
        return answer;
    }
    std::u16string& record = answer.record;
    // Holds places for the start and end offsets, which are known only after the text before and
    // including the word has been added.
    record.assign(2, u'\0');
    if (!AppendNeighbours(*range, -kNeighbours, -1, record)) {
        return answer;
    }
    // Offsets count from the first text unit, after the two header units. With "the old " before
    // the word, the size is 10 and start is 8; adding "red " makes end 12, trailing space
    // included.
    const std::size_t start = record.size() - 2;
    const std::optional<std::u16string> word = range->Text();
    if (!word) {
        return answer;
    }
    record += *word;
    const std::size_t end = record.size() - 2;
    if (!AppendNeighbours(*range, 1, kNeighbours, record)) {
        return answer;
    }
    record[0] = static_cast<char16_t>(start & 0xFFFF);
    record[1] = static_cast<char16_t>(end & 0xFFFF);
    answer.wordTopLeft = *topLeft;
    answer.wordBottomRight = *bottomRight;
    answer.status = AnswerStatus::Answered;
    return answer;
}

RichTextAnswer AnswerTextRequest(TextDocument* document, TextDocument& fallback,
                                 ScreenPoint point) noexcept {
    try {
        if (document) {
            RichTextAnswer answer = ComposeRichTextAnswer(*document, point);
            // NotOnWord is a final answer and does not go to the fallback. An exception from the
            // first attempt skips the fallback too and ends as Failed.
            if (answer.status != AnswerStatus::Failed) {
                return answer;
            }
        }
        return ComposeRichTextAnswer(fallback, point);
    } catch (...) {
        // Silent on purpose (another program's process): the program hears of no answer.
        return {};
    }
}

}  // namespace vokabix::hook
