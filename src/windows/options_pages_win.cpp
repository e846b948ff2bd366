/*
 * Ties the four options pages to their dialog templates and their logic, and attaches the controls
 * that need more than the template gives them.
 */
#include "windows/options_pages_win.h"

#include "resources/resource_ids.h"

namespace vokabix {

CHotKeysPage::CHotKeysPage(Settings& settings, DiagnosticLog& log)
    : COptionsPage(IDD_HOT_KEYS_PAGE, log),
      logic_(settings),
      switchField_(log),
      dictionaryDlgField_(log),
      translateSelectionField_(log) {}

bool CHotKeysPage::OnInitDialog() {
    // All three come before the base call, so that the logic finds them by id from its first step
    // on; SetHotKey drops a value whose field is not recorded.
    AttachHotKeyField(IDC_HOT_KEY_SWITCH, switchField_);
    AttachHotKeyField(IDC_HOT_KEY_DICTIONARY_DLG, dictionaryDlgField_);
    AttachHotKeyField(IDC_HOT_KEY_TRANSLATE_SELECTION, translateSelectionField_);
    return COptionsPage::OnInitDialog();
}

CMiscPage::CMiscPage(Settings& settings, StartupEntry& startup, DiagnosticLog& log)
    : COptionsPage(IDD_MISC_PAGE, log), logic_(settings, startup) {}

CToolTipViewPage::CToolTipViewPage(Settings& settings, TipLookTarget& tip, DiagnosticLog& log)
    : COptionsPage(IDD_TOOLTIP_VIEW_PAGE, log), logic_(settings, tip) {}

bool CToolTipViewPage::OnInitDialog() {
    AttachUpDown(IDC_FONT_SIZE_SPIN, IDC_FONT_SIZE, kTipFontSizeLow, kTipFontSizeHigh);
    return COptionsPage::OnInitDialog();
}

CDictsDlgViewPage::CDictsDlgViewPage(Settings& settings, DiagnosticLog& log)
    : COptionsPage(IDD_DICTS_DLG_VIEW_PAGE, log), logic_(settings) {}

bool CDictsDlgViewPage::OnInitDialog() {
    // The tool tip page uses the same two ids without a clash, as each page looks them up in its
    // own dialog.
    AttachUpDown(IDC_FONT_SIZE_SPIN, IDC_FONT_SIZE, kDictFontSizeLow, kDictFontSizeHigh);
    return COptionsPage::OnInitDialog();
}

}  // namespace vokabix
