#include "capture/automation_client_win.h"

#include <cmath>

#include "platform/com_handles_win.h"

namespace vokabix {

namespace {

using Microsoft::WRL::ComPtr;

// A provider that does not answer within this gives up its call, so that the reader's
// thread is not held long by a hung program.
constexpr DWORD kConnectionTimeoutMs = 500;
constexpr DWORD kTransactionTimeoutMs = 500;

AutomationStatus StatusOf(HRESULT result) {
    if (result == E_NOTIMPL) {
        return AutomationStatus::NotImplemented;
    }
    return SUCCEEDED(result) ? AutomationStatus::Ok : AutomationStatus::Failed;
}

template <typename T>
Automated<T> Answer(HRESULT result, T value) {
    const AutomationStatus status = StatusOf(result);
    if (status != AutomationStatus::Ok) {
        return {status, T{}};
    }
    return {status, std::move(value)};
}

TextUnit UnitOf(AutomationUnit unit) {
    switch (unit) {
        case AutomationUnit::Character:
            return TextUnit_Character;
        case AutomationUnit::Word:
            return TextUnit_Word;
        case AutomationUnit::Line:
            return TextUnit_Line;
        case AutomationUnit::Paragraph:
            break;
    }
    return TextUnit_Paragraph;
}

TextPatternRangeEndpoint EndpointOf(AutomationEndpoint endpoint) {
    return endpoint == AutomationEndpoint::Start ? TextPatternRangeEndpoint_Start
                                                 : TextPatternRangeEndpoint_End;
}

TipRect RectOf(const RECT& rect) {
    return {static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
            static_cast<int>(rect.bottom)};
}

// GetBoundingRectangles: four doubles a row, left, top, width and height.
std::vector<TipRect> RowsOf(SAFEARRAY* array) {
    std::vector<TipRect> rows;
    LONG lower = 0;
    LONG upper = -1;
    if (array == nullptr || ::SafeArrayGetDim(array) != 1 ||
        FAILED(::SafeArrayGetLBound(array, 1, &lower)) ||
        FAILED(::SafeArrayGetUBound(array, 1, &upper))) {
        return rows;
    }
    double* values = nullptr;
    if (FAILED(::SafeArrayAccessData(array, reinterpret_cast<void**>(&values)))) {
        return rows;
    }
    const LONG count = upper - lower + 1;
    for (LONG i = 0; i + 3 < count; i += 4) {
        const double left = std::floor(values[i]);
        const double top = std::floor(values[i + 1]);
        rows.push_back({static_cast<int>(left), static_cast<int>(top),
                        static_cast<int>(std::ceil(values[i] + values[i + 2])),
                        static_cast<int>(std::ceil(values[i + 1] + values[i + 3]))});
    }
    ::SafeArrayUnaccessData(array);
    return rows;
}

class RangeWin final : public AutomationTextRange {
public:
    explicit RangeWin(ComPtr<IUIAutomationTextRange> range) : range_(std::move(range)) {}

    Automated<std::unique_ptr<AutomationTextRange>> Clone() override {
        ComPtr<IUIAutomationTextRange> copy;
        const HRESULT result = range_->Clone(copy.GetAddressOf());
        return Answer<std::unique_ptr<AutomationTextRange>>(
            result, copy ? std::make_unique<RangeWin>(std::move(copy)) : nullptr);
    }
    AutomationStatus ExpandToEnclosingUnit(AutomationUnit unit) override {
        return StatusOf(range_->ExpandToEnclosingUnit(UnitOf(unit)));
    }
    Automated<std::int32_t> MoveEndpointByUnit(AutomationEndpoint endpoint, AutomationUnit unit,
                                               std::int32_t count) override {
        int moved = 0;
        const HRESULT result =
            range_->MoveEndpointByUnit(EndpointOf(endpoint), UnitOf(unit), count, &moved);
        return Answer<std::int32_t>(result, moved);
    }
    AutomationStatus MoveEndpointByRange(AutomationEndpoint endpoint, AutomationTextRange& other,
                                         AutomationEndpoint otherEndpoint) override {
        return StatusOf(range_->MoveEndpointByRange(EndpointOf(endpoint),
                                                    static_cast<RangeWin&>(other).range_.Get(),
                                                    EndpointOf(otherEndpoint)));
    }
    Automated<std::u16string> Text(std::int32_t maxLength) override {
        BSTR raw = nullptr;
        const HRESULT result = range_->GetText(maxLength, &raw);
        const UniqueBstr text(raw);
        return Answer<std::u16string>(
            result, std::u16string(reinterpret_cast<const char16_t*>(raw ? raw : L""),
                                   ::SysStringLen(raw)));
    }
    Automated<std::vector<TipRect>> BoundingRectangles() override {
        SAFEARRAY* raw = nullptr;
        const HRESULT result = range_->GetBoundingRectangles(&raw);
        const UniqueSafeArray array(raw);
        return Answer<std::vector<TipRect>>(result, RowsOf(raw));
    }

private:
    ComPtr<IUIAutomationTextRange> range_;
};

class PatternWin final : public AutomationTextPattern {
public:
    explicit PatternWin(ComPtr<IUIAutomationTextPattern> pattern) : pattern_(std::move(pattern)) {}

    Automated<std::unique_ptr<AutomationTextRange>> RangeFromPoint(
        hook::ScreenPoint point) override {
        ComPtr<IUIAutomationTextRange> range;
        const HRESULT result =
            pattern_->RangeFromPoint(POINT{point.x, point.y}, range.GetAddressOf());
        return Answer<std::unique_ptr<AutomationTextRange>>(
            result, range ? std::make_unique<RangeWin>(std::move(range)) : nullptr);
    }

private:
    ComPtr<IUIAutomationTextPattern> pattern_;
};

class ElementWin final : public AutomationElement {
public:
    ElementWin(ComPtr<IUIAutomationElement> element, IUIAutomationTreeWalker* walker)
        : element_(std::move(element)), walker_(walker) {}

    Automated<std::unique_ptr<AutomationTextPattern>> TextPattern() override {
        ComPtr<IUIAutomationTextPattern> pattern;
        const HRESULT result =
            element_->GetCurrentPatternAs(UIA_TextPatternId, __uuidof(IUIAutomationTextPattern),
                                          reinterpret_cast<void**>(pattern.GetAddressOf()));
        return Answer<std::unique_ptr<AutomationTextPattern>>(
            result, pattern ? std::make_unique<PatternWin>(std::move(pattern)) : nullptr);
    }
    Automated<bool> IsPassword() override {
        BOOL value = FALSE;
        return Answer<bool>(element_->get_CurrentIsPassword(&value), value != FALSE);
    }
    Automated<bool> IsOffscreen() override {
        BOOL value = FALSE;
        return Answer<bool>(element_->get_CurrentIsOffscreen(&value), value != FALSE);
    }
    Automated<TipRect> BoundingRectangle() override {
        RECT rect{};
        return Answer<TipRect>(element_->get_CurrentBoundingRectangle(&rect), RectOf(rect));
    }
    Automated<std::unique_ptr<AutomationElement>> Parent() override {
        ComPtr<IUIAutomationElement> parent;
        const HRESULT result = walker_->GetParentElement(element_.Get(), parent.GetAddressOf());
        return Answer<std::unique_ptr<AutomationElement>>(result, Wrap(std::move(parent)));
    }
    Automated<std::vector<std::unique_ptr<AutomationElement>>> Children(
        std::size_t maxCount) override {
        std::vector<std::unique_ptr<AutomationElement>> children;
        ComPtr<IUIAutomationElement> child;
        HRESULT result = walker_->GetFirstChildElement(element_.Get(), child.GetAddressOf());
        while (SUCCEEDED(result) && child && children.size() < maxCount) {
            ComPtr<IUIAutomationElement> next;
            result = walker_->GetNextSiblingElement(child.Get(), next.GetAddressOf());
            children.push_back(Wrap(std::move(child)));
            child = std::move(next);
        }
        return Answer(result, std::move(children));
    }

private:
    std::unique_ptr<AutomationElement> Wrap(ComPtr<IUIAutomationElement> element) {
        return element ? std::make_unique<ElementWin>(std::move(element), walker_) : nullptr;
    }

    ComPtr<IUIAutomationElement> element_;
    IUIAutomationTreeWalker* walker_;
};

}  // namespace

std::unique_ptr<AutomationClientWin> AutomationClientWin::Create(HRESULT& result) noexcept {
    ComPtr<IUIAutomation> automation;
    result = ::CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(IUIAutomation),
                                reinterpret_cast<void**>(automation.GetAddressOf()));
    if (FAILED(result) || !automation) {
        return nullptr;
    }
    ComPtr<IUIAutomationTreeWalker> walker;
    result = automation->get_ControlViewWalker(walker.GetAddressOf());
    if (FAILED(result) || !walker) {
        return nullptr;
    }
    ComPtr<IUIAutomation2> timeouts;
    if (SUCCEEDED(automation.As(&timeouts))) {
        timeouts->put_ConnectionTimeout(kConnectionTimeoutMs);
        timeouts->put_TransactionTimeout(kTransactionTimeoutMs);
    }
    try {
        return std::make_unique<AutomationClientWin>(std::move(automation), std::move(walker));
    } catch (...) {
        result = E_OUTOFMEMORY;
        return nullptr;
    }
}

Automated<std::unique_ptr<AutomationElement>> AutomationClientWin::ElementFromPoint(
    hook::ScreenPoint point) {
    ComPtr<IUIAutomationElement> element;
    const HRESULT result =
        automation_->ElementFromPoint(POINT{point.x, point.y}, element.GetAddressOf());
    return Answer<std::unique_ptr<AutomationElement>>(
        result,
        element ? std::make_unique<ElementWin>(std::move(element), walker_.Get()) : nullptr);
}

}  // namespace vokabix
