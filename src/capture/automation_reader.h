#pragma once

#include <optional>

#include "capture/automation_ports.h"
#include "words/capture_request.h"

namespace vokabix {

enum class AutomationOutcome {
    Read,
    // Nothing to read there: no element, no text pattern, or the point between words.
    Nothing,
    // A password field, or an element marked offscreen: never read.
    Refused,
    // A call failed, or the provider lacks a call the read needs.
    Failed,
    // The budget ran out (or the cursor moved on) before the read was done.
    Spent,
    // The platform stubs the client's own calls: no read will ever succeed.
    Unavailable,
};

struct AutomationRead {
    AutomationOutcome outcome = AutomationOutcome::Nothing;
    // The line under the point (or a bounded span of its paragraph) and the word's range in it.
    std::optional<CaptureRequest> request;
    std::optional<TipRect> line;
    std::optional<TipRect> word;
};

// The longest line taken whole; a longer one (a provider without lines gives its
// paragraph or document) is cut to this many characters on each side of the point.
inline constexpr std::int32_t kAutomationMaxLine = 1000;
inline constexpr std::int32_t kAutomationReach = 200;
// How far from the element at the point its text pattern is looked for.
inline constexpr int kAutomationAncestors = 3;
inline constexpr std::size_t kAutomationChildren = 16;

// The word under the point and the line around it, through the text pattern of the
// element there, of a child of it under the point, or of one of its nearest ancestors.
AutomationRead ReadAutomationText(AutomationClient& client, hook::ScreenPoint point,
                                  AutomationBudget& budget) noexcept;

}  // namespace vokabix
