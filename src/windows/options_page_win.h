#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "diagnostics/diagnostic_log.h"
#include "platform/property_sheet_win.h"
#include "windows/hot_key_edit_win.h"
#include "windows/options_page_logic.h"

namespace vokabix {

// A page of the options sheet: its controls seen through PageControls, loaded when it
// becomes the current tab and stored when it stops being it (another tab, or OK). Cancel
// sends neither, so the current page stores nothing.
class COptionsPage : public CPropertyPage, private PageControls {
public:
    COptionsPage(int templateId, DiagnosticLog& log) noexcept
        : CPropertyPage(templateId), log_(log) {}

protected:
    virtual OptionsPageLogic& Logic() = 0;
    // Subclasses the edit control of that id as a hot key field; the field outlives the page.
    void AttachHotKeyField(int id, CHotKey& field);
    // Attaches the up-down control to its number field, at its right edge, with a 32-bit range.
    void AttachUpDown(int upDownId, int fieldId, int low, int high) const noexcept;

    bool OnInitDialog() override;

private:
    void OnHandlerFailed(UINT message) noexcept override;
    void OnSetActive() override;
    void OnKillActive() override;

    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    void Enable(int id, bool enabled) override;
    std::u16string Text(int id) const override;
    void SetText(int id, std::u16string_view text) override;
    void FillList(int id, std::span<const std::u16string_view> items) override;
    int Selection(int id) const override;
    void SetSelection(int id, int index) override;
    HotKeySetting HotKey(int id) const override;
    void SetHotKey(int id, const HotKeySetting& hotKey) override;
    CHotKey* HotKeyField(int id) const;

    DiagnosticLog& log_;
    std::vector<std::pair<int, CHotKey*>> hotKeyFields_;
};

}  // namespace vokabix
