#include "capture/browser_document_win.h"

#include <mshtml.h>
#include <oleacc.h>
#include <wrl/client.h>

#include "capture/browser_reader.h"
#include "capture/dpi_coordinates_win.h"

namespace vokabix {

namespace {

using Microsoft::WRL::ComPtr;

constexpr IID kIidHtmlDocument2 = {
    0x332C4425, 0x26CB, 0x11D0, {0xB4, 0x83, 0x00, 0xC0, 0x4F, 0xD9, 0x01, 0x19}};
constexpr IID kIidHtmlFrameBase2 = {
    0x3050F6DB, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
constexpr IID kIidHtmlWindow3 = {
    0x3050F4AE, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
constexpr IID kIidHtmlBodyElement = {
    0x3050F1D8, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
constexpr IID kIidHtmlTextRangeMetrics = {
    0x3050F40B, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};

// Upper limit on how long a capture waits for a window that does not answer.
constexpr UINT kGetObjectTimeoutMs = 1000;

// The iid must be the one of T: the cast to void** hides a mismatch from the compiler. A null
// object gives false, so callers can chain this after other calls in one condition.
template <typename T>
bool Ask(IUnknown* object, const IID& iid, ComPtr<T>& result) {
    return object &&
           SUCCEEDED(object->QueryInterface(
               iid, reinterpret_cast<void**>(result.ReleaseAndGetAddressOf()))) &&
           result;
}

// A BSTR owned for the length of a scope.
class OwnedBstr {
public:
    explicit OwnedBstr(const wchar_t* text) : text_(SysAllocString(text)) {}
    OwnedBstr() = default;
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;
    ~OwnedBstr() { SysFreeString(text_); }

    BSTR get() const { return text_; }
    // For a callee to fill. Use it on an empty OwnedBstr, because a string already held would be
    // overwritten without being freed.
    BSTR* out() { return &text_; }
    // A null BSTR counts as an empty string: SysStringLen returns 0 for it, and L"" supplies a
    // pointer that is not null. The length comes from the BSTR itself, so embedded zero characters
    // are kept. The cast relies on wchar_t being 16 bits wide on Windows.
    std::u16string Text() const {
        return std::u16string(reinterpret_cast<const char16_t*>(text_ ? text_ : L""),
                              SysStringLen(text_));
    }

private:
    BSTR text_ = nullptr;
};

// Moves and expansions change the wrapped range in place. A caller that still needs the old
// position has to take a Duplicate first.
class MshtmlRange final : public HtmlTextRange {
public:
    explicit MshtmlRange(ComPtr<IHTMLTxtRange> range) : range_(std::move(range)) {}

    std::unique_ptr<hook::WordRange> Duplicate() override {
        ComPtr<IHTMLTxtRange> duplicate;
        if (FAILED(range_->duplicate(duplicate.GetAddressOf())) || !duplicate) {
            return nullptr;
        }
        return std::make_unique<MshtmlRange>(std::move(duplicate));
    }
    // Returns how far the start really moved, which can be less than asked near the edge of the
    // document. A result of 0 means no movement, while nullopt means the call failed.
    std::optional<std::int32_t> MoveStart(std::int32_t units) override {
        const OwnedBstr word(L"Word");
        LONG moved = 0;
        if (FAILED(range_->moveStart(word.get(), units, &moved))) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(moved);
    }
    std::optional<std::int32_t> MoveEnd(std::int32_t units) override {
        const OwnedBstr word(L"Word");
        LONG moved = 0;
        if (FAILED(range_->moveEnd(word.get(), units, &moved))) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(moved);
    }
    std::optional<std::u16string> Text() override {
        OwnedBstr text;
        if (FAILED(range_->get_text(text.out()))) {
            return std::nullopt;
        }
        return text.Text();
    }
    bool MoveToPoint(hook::ScreenPoint point) override {
        return SUCCEEDED(range_->moveToPoint(point.x, point.y));
    }
    // The call can succeed and still expand nothing, so both the HRESULT and the flag are tested.
    bool ExpandToWord() override {
        const OwnedBstr word(L"Word");
        VARIANT_BOOL expanded = VARIANT_FALSE;
        return SUCCEEDED(range_->expand(word.get(), &expanded)) && expanded == VARIANT_TRUE;
    }
    // All four values must be read before a box is returned, so a partly filled one never gets
    // out.
    std::optional<HtmlBox> Box() override {
        ComPtr<IHTMLTextRangeMetrics> metrics;
        LONG left = 0;
        LONG top = 0;
        LONG width = 0;
        LONG height = 0;
        if (!Ask(range_.Get(), kIidHtmlTextRangeMetrics, metrics) ||
            FAILED(metrics->get_offsetLeft(&left)) || FAILED(metrics->get_offsetTop(&top)) ||
            FAILED(metrics->get_boundingWidth(&width)) ||
            FAILED(metrics->get_boundingHeight(&height))) {
            return std::nullopt;
        }
        return HtmlBox{left, top, width, height};
    }

private:
    ComPtr<IHTMLTxtRange> range_;
};

class MshtmlDocument;

class MshtmlElement final : public HtmlElement {
public:
    explicit MshtmlElement(ComPtr<IHTMLElement> element) : element_(std::move(element)) {}

    std::u16string TagName() override {
        OwnedBstr tag;
        if (FAILED(element_->get_tagName(tag.out()))) {
            return {};
        }
        return tag.Text();
    }
    std::optional<HtmlFrame> Frame() override;

private:
    ComPtr<IHTMLElement> element_;
};

class MshtmlDocument final : public HtmlDocument {
public:
    explicit MshtmlDocument(ComPtr<IHTMLDocument2> document) : document_(std::move(document)) {}

    // The call may succeed and yet deliver no element, hence the separate null test.
    std::unique_ptr<HtmlElement> ElementFromPoint(hook::ScreenPoint point) override {
        ComPtr<IHTMLElement> element;
        if (FAILED(document_->elementFromPoint(point.x, point.y, element.GetAddressOf())) ||
            !element) {
            return nullptr;
        }
        return std::make_unique<MshtmlElement>(std::move(element));
    }
    // The body is queried for IHTMLBodyElement because createTextRange belongs to that interface.
    // In a frameset page the body is not a BODY element, so the query fails and the result is
    // nullptr.
    std::unique_ptr<HtmlTextRange> CreateBodyTextRange() override {
        ComPtr<IHTMLElement> body;
        ComPtr<IHTMLBodyElement> bodyElement;
        ComPtr<IHTMLTxtRange> range;
        if (FAILED(document_->get_body(body.GetAddressOf())) ||
            !Ask(body.Get(), kIidHtmlBodyElement, bodyElement) ||
            FAILED(bodyElement->createTextRange(range.GetAddressOf())) || !range) {
            return nullptr;
        }
        return std::make_unique<MshtmlRange>(std::move(range));
    }

private:
    ComPtr<IHTMLDocument2> document_;
};

// Goes from the element to its content window, then takes the screen position from IHTMLWindow3
// and the document from IHTMLWindow2. An element that is no frame fails at the first query; a
// frame whose document the browser refuses to give out, as it may for another domain, fails at the
// last. Defined down here because it needs the complete MshtmlDocument.
std::optional<HtmlFrame> MshtmlElement::Frame() {
    ComPtr<IHTMLFrameBase2> frame;
    ComPtr<IHTMLWindow2> window;
    ComPtr<IHTMLWindow3> placement;
    ComPtr<IHTMLDocument2> document;
    LONG left = 0;
    LONG top = 0;
    if (!Ask(element_.Get(), kIidHtmlFrameBase2, frame) ||
        FAILED(frame->get_contentWindow(window.GetAddressOf())) || !window ||
        !Ask(window.Get(), kIidHtmlWindow3, placement) ||
        FAILED(placement->get_screenLeft(&left)) || FAILED(placement->get_screenTop(&top)) ||
        FAILED(window->get_document(document.GetAddressOf())) || !document) {
        return std::nullopt;
    }
    return HtmlFrame{{left, top}, std::make_unique<MshtmlDocument>(std::move(document))};
}

// The message returns a token rather than a pointer, and ObjectFromLresult turns that token into
// an interface usable in this process. Its HRESULT is not needed: a null document is the sign of
// failure, and the caller tests for it. Registering the same message name gives the same number in
// every process, so one static value serves all windows.
ComPtr<IHTMLDocument2> DocumentOf(HWND window) {
    static const UINT getObject = RegisterWindowMessageW(L"WM_HTML_GETOBJECT");
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, getObject, 0, 0, SMTO_ABORTIFHUNG, kGetObjectTimeoutMs,
                             &result)) {
        // After a timeout or failure no token is valid, so it is reset to zero.
        result = 0;
    }
    ComPtr<IHTMLDocument2> document;
    ObjectFromLresult(static_cast<LRESULT>(result), kIidHtmlDocument2, 0,
                      reinterpret_cast<void**>(document.GetAddressOf()));
    return document;
}

}  // namespace

std::optional<CaptureRequest> ReadBrowserWindow(HWND window, hook::ScreenPoint point,
                                                std::optional<TipRect>& wordBox,
                                                DiagnosticLog& log) noexcept {
    try {
        ComPtr<IHTMLDocument2> document = DocumentOf(window);
        const std::optional<POINT> client = PhysicalScreenToClient(window, POINT{point.x, point.y});
        if (!document || !client) {
            return std::nullopt;
        }
        // Frames report their screen position in the browser's own coordinates.
        POINT screen{point.x, point.y};
        PhysicalToLogicalPointForPerMonitorDPI(window, &screen);
        std::optional<TipRect> logicalBox;
        std::optional<CaptureRequest> request =
            ReadBrowserDocument(std::make_unique<MshtmlDocument>(std::move(document)),
                                {client->x, client->y}, {screen.x, screen.y}, &logicalBox);
        if (logicalBox) {
            POINT topLeft{logicalBox->left, logicalBox->top};
            POINT bottomRight{logicalBox->right, logicalBox->bottom};
            LogicalToPhysicalPointForPerMonitorDPI(window, &topLeft);
            LogicalToPhysicalPointForPerMonitorDPI(window, &bottomRight);
            wordBox = TipRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        }
        return request;
    } catch (...) {
        log.Write("capture", "reading a browser's document failed");
        return std::nullopt;
    }
}

}  // namespace vokabix
