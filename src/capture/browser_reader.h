#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hooklib/hook_protocol.h"
#include "hooklib/word_range.h"
#include "tooltip/tip_component.h"
#include "words/capture_request.h"

// The browser document interfaces the reader uses; points are client coordinates of
// the document's own window.
namespace vokabix {

struct HtmlBox {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// IHTMLTxtRange with IHTMLTextRangeMetrics.
class HtmlTextRange : public hook::WordRange {
public:
    virtual bool MoveToPoint(hook::ScreenPoint point) = 0;
    virtual bool ExpandToWord() = 0;
    virtual std::optional<HtmlBox> Box() = 0;
};

class HtmlDocument;

// A frame's content window: where it sits on the screen and its document.
struct HtmlFrame {
    hook::ScreenPoint screenOrigin;
    std::unique_ptr<HtmlDocument> document;
};

class HtmlElement {
public:
    virtual ~HtmlElement() = default;
    virtual std::u16string TagName() = 0;
    // Through IHTMLFrameBase2, its content window and IHTMLWindow3.
    virtual std::optional<HtmlFrame> Frame() = 0;
};

class HtmlDocument {
public:
    virtual ~HtmlDocument() = default;
    virtual std::unique_ptr<HtmlElement> ElementFromPoint(hook::ScreenPoint point) = 0;
    // createTextRange of the body.
    virtual std::unique_ptr<HtmlTextRange> CreateBodyTextRange() = 0;
};

// The word under the point with up to four words on each side, following frames into
// their own documents. client is the point in the document window's client area,
// screen the same point on the screen. wordBox, when given, receives the word's box on
// the screen.
std::optional<CaptureRequest> ReadBrowserDocument(std::unique_ptr<HtmlDocument> document,
                                                  hook::ScreenPoint client,
                                                  hook::ScreenPoint screen,
                                                  std::optional<TipRect>* wordBox = nullptr);

}  // namespace vokabix
