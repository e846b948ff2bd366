#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hooklib/hook_protocol.h"
#include "tooltip/tip_component.h"

// The UI Automation client as the text reader sees it: elements, the text pattern and
// its ranges. Points and rectangles are physical screen pixels. Every call says how it
// went, so that a stub of the platform can be told from a provider with nothing there.
namespace vokabix {

enum class AutomationStatus {
    Ok,
    // The call failed (a lost element, a provider that gave up, a time-out of its own).
    Failed,
    // E_NOTIMPL: the platform or the provider does not have the call.
    NotImplemented,
};

template <typename T>
struct Automated {
    AutomationStatus status = AutomationStatus::Failed;
    T value{};
};

enum class AutomationUnit { Character, Word, Line, Paragraph };
enum class AutomationEndpoint { Start, End };

class AutomationTextRange {
public:
    virtual ~AutomationTextRange() = default;
    virtual Automated<std::unique_ptr<AutomationTextRange>> Clone() = 0;
    // A provider without the unit uses the next larger one it has.
    virtual AutomationStatus ExpandToEnclosingUnit(AutomationUnit unit) = 0;
    // The number of units the endpoint actually moved.
    virtual Automated<std::int32_t> MoveEndpointByUnit(AutomationEndpoint endpoint,
                                                       AutomationUnit unit, std::int32_t count) = 0;
    virtual AutomationStatus MoveEndpointByRange(AutomationEndpoint endpoint,
                                                 AutomationTextRange& other,
                                                 AutomationEndpoint otherEndpoint) = 0;
    // At most maxLength units of the range's text.
    virtual Automated<std::u16string> Text(std::int32_t maxLength) = 0;
    // One rectangle for each row the range covers on the screen.
    virtual Automated<std::vector<TipRect>> BoundingRectangles() = 0;
};

class AutomationTextPattern {
public:
    virtual ~AutomationTextPattern() = default;
    // Documented to give the degenerate range nearest the point.
    virtual Automated<std::unique_ptr<AutomationTextRange>> RangeFromPoint(
        hook::ScreenPoint point) = 0;
};

class AutomationElement {
public:
    virtual ~AutomationElement() = default;
    // Null without an error where the element has no text pattern.
    virtual Automated<std::unique_ptr<AutomationTextPattern>> TextPattern() = 0;
    virtual Automated<bool> IsPassword() = 0;
    virtual Automated<bool> IsOffscreen() = 0;
    virtual Automated<TipRect> BoundingRectangle() = 0;
    // Null at the top of the tree.
    virtual Automated<std::unique_ptr<AutomationElement>> Parent() = 0;
    // At most maxCount of the element's children, in order.
    virtual Automated<std::vector<std::unique_ptr<AutomationElement>>> Children(
        std::size_t maxCount) = 0;
};

class AutomationClient {
public:
    virtual ~AutomationClient() = default;
    virtual Automated<std::unique_ptr<AutomationElement>> ElementFromPoint(
        hook::ScreenPoint point) = 0;
};

// What a read may still spend: it stops at its next step once this says so (the rest's
// time is up, or the cursor moved on).
class AutomationBudget {
public:
    virtual ~AutomationBudget() = default;
    virtual bool Spent() = 0;
};

}  // namespace vokabix
