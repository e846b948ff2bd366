#pragma once

#include "capture/hook_win.h"
#include "platform/property_sheet_win.h"
#include "windows/options_pages_win.h"
#include "windows/startup_entry.h"

namespace vokabix {

// The options: a modal sheet without owner, Apply or Help, with its own taskbar button and the
// options icon, over the four pages. The pages live as long as the sheet object; their windows
// only while it is open.
class COptionsSheet final : private TipLookTarget {
public:
    COptionsSheet(Settings& settings, CHook& hook, StartupEntry& startup, DiagnosticLog& log);

    void RunModal() noexcept;
    void BringToFront() const noexcept;

private:
    void ApplyTipLook() override { hook_.ApplyTipLook(); }

    CHook& hook_;
    CHotKeysPage hotKeysPage_;
    CMiscPage miscPage_;
    CToolTipViewPage toolTipViewPage_;
    CDictsDlgViewPage dictsDlgViewPage_;
    CPropertySheet sheet_;
};

}  // namespace vokabix
