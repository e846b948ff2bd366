#pragma once

#include <windows.h>

#include <uiautomation.h>
#include <wrl/client.h>

#include "capture/automation_ports.h"

namespace vokabix {

// The reader's ports over the UI Automation client (IUIAutomation and its elements,
// tree walker, text pattern and ranges). Only the client interfaces are called: the flat
// provider functions are not all there on every system (on Wine UiaGetPatternProvider
// aborts the caller).
class AutomationClientWin final : public AutomationClient {
public:
    // Null, with the result, where the system has no client object.
    static std::unique_ptr<AutomationClientWin> Create(HRESULT& result) noexcept;

    Automated<std::unique_ptr<AutomationElement>> ElementFromPoint(
        hook::ScreenPoint point) override;

    AutomationClientWin(Microsoft::WRL::ComPtr<IUIAutomation> automation,
                        Microsoft::WRL::ComPtr<IUIAutomationTreeWalker> walker)
        : automation_(std::move(automation)), walker_(std::move(walker)) {}

private:
    Microsoft::WRL::ComPtr<IUIAutomation> automation_;
    Microsoft::WRL::ComPtr<IUIAutomationTreeWalker> walker_;
};

}  // namespace vokabix
