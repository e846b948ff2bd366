/*
 * Finds the word under a point in a browser document and returns it with its neighbours as one
 * text. EnterFrames first descends to the innermost document, whose text range is then moved to
 * the point, grown to a word and checked against the word's box. The text is put together in
 * reading order, and start and end mark the word inside it. If a required step fails, the result
 * is nullopt, not a partial request.
 */
#include "capture/browser_reader.h"

namespace vokabix {

namespace {

constexpr std::int32_t kNeighbours = 4;
// Frames nest only as deep as pages make them; a cycle must not hang the capture.
constexpr int kMaxFrameDepth = 16;

bool IsFrame(const std::u16string& tagName) {
    return tagName == u"FRAME" || tagName == u"IFRAME";
}

// The right and bottom edges are outside: left 10 with width 5 covers x from 10 to 14.
bool Contains(const HtmlBox& box, hook::ScreenPoint point) {
    return box.left <= point.x && point.x < box.left + box.width && box.top <= point.y &&
           point.y < box.top + box.height;
}

// The document and point in it of the innermost frame under the point.
bool EnterFrames(std::unique_ptr<HtmlDocument>& document, hook::ScreenPoint& point,
                 hook::ScreenPoint screen) {
    // The screen point stays fixed while the local one is worked out afresh for each frame: screen
    // (500, 300) with a frame origin of (120, 80) gives (380, 220). On failure, document and point
    // may already refer to a frame further in.
    for (int depth = 0; depth <= kMaxFrameDepth; ++depth) {
        const std::unique_ptr<HtmlElement> element = document->ElementFromPoint(point);
        if (!element) {
            return false;
        }
        if (!IsFrame(element->TagName())) {
            return true;
        }
        std::optional<HtmlFrame> frame = element->Frame();
        if (!frame || !frame->document) {
            return false;
        }
        point = {screen.x - frame->screenOrigin.x, screen.y - frame->screenOrigin.y};
        document = std::move(frame->document);
    }
    return false;
}

bool AppendNeighbours(HtmlTextRange& range, std::int32_t from, std::int32_t to,
                      std::u16string& text) {
    for (std::int32_t k = from; k <= to; ++k) {
        const std::optional<std::u16string> word = hook::NeighbourWord(range, k);
        if (!word) {
            return false;
        }
        // An empty neighbour still adds a space, so the words around it do not run together.
        text += word->empty() ? u" " : *word;
    }
    return true;
}

}  // namespace

std::optional<CaptureRequest> ReadBrowserDocument(std::unique_ptr<HtmlDocument> document,
                                                  hook::ScreenPoint client,
                                                  hook::ScreenPoint screen,
                                                  std::optional<TipRect>* wordBox) {
    hook::ScreenPoint point = client;
    if (!document || !EnterFrames(document, point, screen)) {
        return std::nullopt;
    }
    const std::unique_ptr<HtmlTextRange> range = document->CreateBodyTextRange();
    if (!range || !range->MoveToPoint(point) || !range->ExpandToWord()) {
        return std::nullopt;
    }
    const std::optional<HtmlBox> box = range->Box();
    // Moving to a point in blank space can land on the nearest text, so a word whose box misses
    // the point is rejected.
    if (!box || !Contains(*box, point)) {
        return std::nullopt;
    }
    CaptureRequest request;
    if (!AppendNeighbours(*range, -kNeighbours, -1, request.text)) {
        return std::nullopt;
    }
    // Offsets count UTF-16 units and end is exclusive: 8 units of left text and the word "turn"
    // give start 8 and end 12.
    request.start = static_cast<std::uint16_t>(request.text.size());
    const std::optional<std::u16string> word = range->Text();
    if (!word) {
        return std::nullopt;
    }
    request.text += *word;
    request.end = static_cast<std::uint16_t>(request.text.size());
    if (!AppendNeighbours(*range, 1, kNeighbours, request.text)) {
        return std::nullopt;
    }
    if (wordBox) {
        // The point lies in the box both in the document's coordinates and on the screen.
        const std::int32_t dx = screen.x - point.x;
        const std::int32_t dy = screen.y - point.y;
        *wordBox = TipRect{box->left + dx, box->top + dy, box->left + box->width + dx,
                           box->top + box->height + dy};
    }
    return request;
}

}  // namespace vokabix
