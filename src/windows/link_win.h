#pragma once

#include <windows.h>

#include "platform/gdi_handles_win.h"
#include "platform/subclassed_control_win.h"
#include "windows/link_target.h"

namespace vokabix {

// A static text control that looks and acts like a web link: its text underlined in blue,
// the hand cursor over it, and a click opening its target (or its own text).
class CLink final : public CSubclassedControl {
public:
    explicit CLink(DiagnosticLog& log) noexcept : CSubclassedControl(log) {}
    // The control needs the notify style to receive clicks.
    void SetTarget(std::u16string target) { target_.Set(std::move(target)); }
    void SetPreferBrowserExe(int prefer) noexcept { preferBrowserExe_ = prefer; }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint();
    HFONT UnderlinedFont();
    std::u16string ShownText() const;

    LinkTarget target_;
    int preferBrowserExe_ = 0;
    HFONT underlinedFrom_ = nullptr;
    UniqueFont underlined_;
};

}  // namespace vokabix
