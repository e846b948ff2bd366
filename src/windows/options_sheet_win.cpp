/*
 * Builds the options sheet from its four pages and runs it, passing itself to the tool tip page as
 * the target through which a new tip look reaches the hook.
 */
#include "windows/options_sheet_win.h"

#include "platform/program_icon_win.h"
#include "platform/window_front_win.h"
#include "resources/resource_ids.h"

namespace vokabix {

COptionsSheet::COptionsSheet(Settings& settings, CHook& hook, StartupEntry& startup,
                             DiagnosticLog& log)
    : hook_(hook),
      hotKeysPage_(settings, log),
      miscPage_(settings, startup, log),
      toolTipViewPage_(settings, *this, log),
      dictsDlgViewPage_(settings, log),
      sheet_(L"Опции") {
    sheet_.AddPage(hotKeysPage_);
    sheet_.AddPage(miscPage_);
    sheet_.AddPage(toolTipViewPage_);
    sheet_.AddPage(dictsDlgViewPage_);
}

void COptionsSheet::RunModal() noexcept {
    // Kept in a local until the modal call returns, since the sheet is given only the raw handle.
    const UniqueIcon icon = LoadProgramIcon(IDI_OPTIONS, ::GetSystemMetrics(SM_CXSMICON));
    sheet_.RunModal(nullptr, icon.get(), true);
}

void COptionsSheet::BringToFront() const noexcept {
    BringWindowToFront(sheet_.Handle());
}

}  // namespace vokabix
