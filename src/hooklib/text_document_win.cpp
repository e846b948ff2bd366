/*
 * Wraps the control's COM text object model in the TextDocument and TextRange interfaces.
 * OpenTextDocument gets the document from the window, TomTextDocument turns a point into a range,
 * and TomTextRange passes moves, text and positions on to that range, always in word units. Failed
 * HRESULTs become null, nullopt or false, which the answer code takes as the signal to try its
 * fallback. ComPtr holds the interface references and releases them.
 */
#include "hooklib/text_document_win.h"

#include <richedit.h>

namespace vokabix::hook {

namespace {

using Microsoft::WRL::ComPtr;

// Not in mingw-w64's libuuid.
constexpr IID kIidTextDocument = {
    0x8CC497C0, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};

constexpr long kWordUnit = 2;            // tomWord
constexpr long kStartTopLeft = 32;       // tomStart | TA_TOP | TA_LEFT
constexpr long kEndBottomRight = 8 | 2;  // tomEnd | TA_BOTTOM | TA_RIGHT

class TomTextRange final : public TextRange {
public:
    explicit TomTextRange(ComPtr<ITextRange> range) : range_(std::move(range)) {}

    // The copy has to be a separate COM range: NeighbourWord moves it, while the original must
    // stay on the word for the neighbours still to come.
    std::unique_ptr<WordRange> Duplicate() override {
        ComPtr<ITextRange> duplicate;
        if (FAILED(range_->GetDuplicate(duplicate.GetAddressOf())) || !duplicate) {
            return nullptr;
        }
        return std::make_unique<TomTextRange>(std::move(duplicate));
    }

    std::optional<std::int32_t> MoveStart(std::int32_t units) override {
        long moved = 0;
        if (FAILED(range_->MoveStart(kWordUnit, units, &moved))) {
            return std::nullopt;
        }
        // The count may be smaller than asked for at the ends of the text; that is a success, and
        // NeighbourWord compares the two.
        return static_cast<std::int32_t>(moved);
    }

    std::optional<std::int32_t> MoveEnd(std::int32_t units) override {
        long moved = 0;
        if (FAILED(range_->MoveEnd(kWordUnit, units, &moved))) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(moved);
    }

    std::optional<std::u16string> Text() override {
        BSTR text = nullptr;
        if (FAILED(range_->GetText(&text))) {
            return std::nullopt;
        }
        // An empty range may yield a null BSTR along with success. SysStringLen gives 0 for null,
        // and the L"" keeps a null pointer out of the string constructor. Taking the length from
        // the BSTR also keeps any null characters inside the text.
        std::u16string result(reinterpret_cast<const char16_t*>(text ? text : L""),
                              SysStringLen(text));
        // The caller owns the BSTR that GetText returns; SysFreeString accepts null.
        SysFreeString(text);
        return result;
    }

    // Only the HRESULT counts: a range that already covers its word grows by nothing and still
    // passes.
    bool ExpandToWord() override {
        long delta = 0;
        return SUCCEEDED(range_->Expand(kWordUnit, &delta));
    }

    std::optional<ScreenPoint> StartTopLeft() override { return Point(kStartTopLeft); }
    std::optional<ScreenPoint> EndBottomRight() override { return Point(kEndBottomRight); }

private:
    std::optional<ScreenPoint> Point(long type) {
        long x = 0;
        long y = 0;
        if (FAILED(range_->GetPoint(type, &x, &y))) {
            return std::nullopt;
        }
        return ScreenPoint{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    }

    ComPtr<ITextRange> range_;
};

}  // namespace

// The message hands over a raw interface pointer, usable only inside the control's process. The
// control adds a reference for the caller, which ole releases on return; the document holds its
// own. If either step fails, the result is null.
ComPtr<ITextDocument> OpenTextDocument(HWND richEdit) noexcept {
    ComPtr<IRichEditOle> ole;
    SendMessageW(richEdit, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.GetAddressOf()));
    ComPtr<ITextDocument> document;
    if (ole) {
        ole->QueryInterface(kIidTextDocument, reinterpret_cast<void**>(document.GetAddressOf()));
    }
    return document;
}

std::unique_ptr<TextRange> TomTextDocument::RangeFromPoint(ScreenPoint point) {
    ComPtr<ITextRange> range;
    // A success without a range is treated as a failure, so TomTextRange always starts with a
    // range to call.
    if (FAILED(document_->RangeFromPoint(point.x, point.y, range.GetAddressOf())) || !range) {
        return nullptr;
    }
    return std::make_unique<TomTextRange>(std::move(range));
}

}  // namespace vokabix::hook
