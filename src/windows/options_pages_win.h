/*
 * Declares the four pages of the options sheet, each pairing a COptionsPage window with a logic
 * object that it owns and hands out through Logic(), so that the base class can run the load and
 * store steps without knowing which page it is.
 */
#pragma once

#include "windows/dicts_dlg_view_page_logic.h"
#include "windows/hot_keys_page_logic.h"
#include "windows/misc_page_logic.h"
#include "windows/options_page_win.h"
#include "windows/tool_tip_view_page_logic.h"

namespace vokabix {

class CHotKeysPage final : public COptionsPage {
public:
    CHotKeysPage(Settings& settings, DiagnosticLog& log);

private:
    bool OnInitDialog() override;
    OptionsPageLogic& Logic() override { return logic_; }

    HotKeysPageLogic logic_;
    // Members rather than locals of OnInitDialog, because the base class records plain pointers to
    // them and uses these on later loads and stores.
    CHotKey switchField_;
    CHotKey dictionaryDlgField_;
    CHotKey translateSelectionField_;
};

class CMiscPage final : public COptionsPage {
public:
    CMiscPage(Settings& settings, StartupEntry& startup, DiagnosticLog& log);

private:
    OptionsPageLogic& Logic() override { return logic_; }

    MiscPageLogic logic_;
};

class CToolTipViewPage final : public COptionsPage {
public:
    CToolTipViewPage(Settings& settings, TipLookTarget& tip, DiagnosticLog& log);

private:
    bool OnInitDialog() override;
    OptionsPageLogic& Logic() override { return logic_; }

    ToolTipViewPageLogic logic_;
};

class CDictsDlgViewPage final : public COptionsPage {
public:
    CDictsDlgViewPage(Settings& settings, DiagnosticLog& log);

private:
    bool OnInitDialog() override;
    OptionsPageLogic& Logic() override { return logic_; }

    DictsDlgViewPageLogic logic_;
};

}  // namespace vokabix
