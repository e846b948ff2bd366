#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

#include "diagnostics/diagnostic_log.h"
#include "dictionaries/dictionary_set.h"
#include "platform/control_subclass_win.h"
#include "platform/dialog_win.h"
#include "platform/gdi_handles_win.h"
#include "platform/user_handles_win.h"
#include "settings/settings.h"
#include "tooltip/cpp_tool_tip_win.h"
#include "windows/dictionary_window_layout.h"
#include "windows/dictionary_window_logic.h"
#include "windows/large_icon_source_win.h"
#include "windows/paste_fix_edit_win.h"

namespace vokabix {

// The dictionary window: draws the lists, forwards what the user does to the logic and
// carries out what the logic asks of its controls. Modeless, created on first use and
// afterwards only hidden and shown.
class CDictionaryDlg final : public CDialog, private DictionaryWindowPorts {
public:
    CDictionaryDlg(DictionarySet& set, DictionaryChanges& changes, StudyList& studyList,
                   Settings& settings, const LargeIconSource& icons, DiagnosticLog& log);
    ~CDictionaryDlg() override;

    // Creates the window on first use, then shows it in front with the focus.
    void Open();
    // The options changed: the font, and whether the study list has its row.
    void ApplyFont();

private:
    bool OnInitDialog() override;
    void OnCommand(UINT id, UINT notifyCode) override;
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void OnHandlerFailed(UINT message) noexcept override;

    void Hide();
    void SetUpControls();
    void SetUpTips();
    void ShowStudyRowAsSet();
    bool CaretAtEndOfSearch() const;
    void FitWordColumn() const;
    void LayOut();
    KeptSizes MeasureKeptSizes() const;
    int Dpi() const noexcept;
    int ListWidth() const;
    void OnGetMinMaxInfo(MINMAXINFO& info) const;
    void OnDpiChanged(int dpi, const RECT& suggested);
    std::optional<INT_PTR> OnNotify(NMHDR& header);
    LRESULT OnWordListCustomDraw(NMLVCUSTOMDRAW& draw) const;
    void OnGetDisplayInfo(NMLVDISPINFOW& info) const;
    void OnWordListItemChanged();
    void OnTipTextRequest(TipTextRequest& request) const;
    void DrawDictionaryRow(const DRAWITEMSTRUCT& item) const;
    bool OnSearchFieldInput(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> OnDictionaryListMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void RelayToTips(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    void SetChangeButton(bool save);
    void SaveWindowSize() const;
    HWND Item(int id) const noexcept { return ::GetDlgItem(Handle(), id); }

    // The logic goes on after a Yes/No question only when this returns true, and ignores the
    // result of plain OK messages.
    bool ShowMessage(std::u16string_view text, MessageButtons buttons) override;
    std::u16string SearchText() const override;
    void WriteSearchText(std::u16string_view text) override;
    void FocusSearchField() override;
    void StartSearchTimer() override;
    void StopSearchTimer() override;
    void ShowTranslation(std::u16string_view text) override;
    std::u16string TranslationViewText() const override;
    void SetTranslationEditable(bool editable) override;
    void FocusTranslationAtEnd() override;
    void FocusTranslation() override;
    void ShowChangeButtonAsSave(bool save) override;
    // The logic calls this after changing its entries, so the rows the list then asks for already
    // match WordRowText.
    void SetWordRowCount(std::size_t count) override;
    // An empty row clears the selection. The logic accepts the control's change notice during this
    // call, after it, or not at all.
    void SelectWordRow(std::optional<std::size_t> row) override;
    void MarkWordRowFocused(std::size_t row) override;
    void ScrollWordRowToTop(std::size_t row) override;
    void SetCaption(std::u16string_view caption) override;
    void SelectDictionaryRow(std::size_t row) override;

    DictionarySet& set_;
    Settings& settings_;
    const LargeIconSource& icons_;
    DiagnosticLog& log_;
    DictionaryWindowLogic logic_;
    CPasteFixEdit searchField_;
    CControlSubclass dictionaryList_;
    CPPToolTip informationTip_;
    UniqueWindow buttonTips_;
    UniqueIcon addIcon_;
    UniqueIcon deleteIcon_;
    UniqueIcon changeIcon_;
    UniqueIcon saveIcon_;
    UniqueIcon onTopIcon_;
    UniqueIcon windowIcon_;
    UniqueIcon studyIcon_;
    UniqueFont font_;
    UniqueFont translationFont_;
    UniqueFont titleFont_;
    std::wstring changeTip_;
    // The search field's and the buttons' sizes at 96 DPI, from the template.
    KeptSizes designSizes_;
    int dpi_ = kBaseDpi;
    bool laidOut_ = false;
};

}  // namespace vokabix
