#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "diagnostics/diagnostic_log.h"
#include "dictionaries/dictionary_changes.h"
#include "dictionaries/dictionary_set.h"
#include "presentation/study_list.h"
#include "settings/settings.h"
#include "windows/dictionary_window_ports.h"
#include "windows/entry_list.h"
#include "windows/study_list_rows.h"

namespace vokabix {

inline constexpr char16_t kStudyListTitle[] = u"Список для изучения";

// The dictionary window without its controls: the shown dictionary and its entry list,
// the search as the user types, edit mode, and adding, changing and deleting entries.
// While StudyList is on, a row after the dictionaries shows the study list instead: the
// search field filters its records, and delete removes the selected one from the file.
class DictionaryWindowLogic {
public:
    DictionaryWindowLogic(DictionarySet& set, StudyList& studyList, const Settings& settings,
                          DictionaryWindowPorts& ports, DictionaryChanges& changes,
                          DiagnosticLog& log)
        : set_(set),
          studyList_(studyList),
          settings_(settings),
          ports_(ports),
          changes_(changes),
          log_(log),
          studyRows_(studyList) {}

    // Fresh window: dictionary 0.
    void OnCreated();
    // The dictionary list's selection changed.
    void OnDictionarySelected(std::size_t row);
    // The row of the dictionary list after the dictionaries', while the setting shows it.
    std::optional<std::size_t> StudyRow() const;
    bool ShowsStudyList() const { return studyShown_; }
    // The window came to the front: records kept from tips meanwhile join the rows.
    void OnActivated();
    // The options changed; the study row may be gone.
    void OnSettingsChanged();
    void OnSearchTextChanged();
    void OnSearchTimer();
    void OnWordSelectionChanged(std::optional<std::size_t> row);
    void Add();
    void Delete();
    void Change();
    void MoveDictionaryUp();
    void MoveDictionaryDown();
    // Hidden or closed: what is still unwritten goes to disk now.
    void OnHidden();

    std::size_t WordRowCount() const;
    std::u16string WordRowText(std::size_t row) const;
    bool Editing() const { return editing_; }
    std::optional<std::size_t> SelectedWordRow() const { return selectedRow_; }
    std::optional<std::size_t> DictionaryRow() const { return dictionaryRow_; }
    const EntryList& Entries() const { return entries_; }

private:
    void SelectDictionary(std::size_t row);
    void LeaveEditMode();
    void ShowEntry();
    void SelectAndShow(std::optional<std::size_t> row, bool bySearch);
    void RunPendingSearch();
    void ShowStudyList();
    void FilterStudyList();
    void ShowStudyRows(std::optional<std::size_t> record);
    void DeleteStudyRecord();

    DictionarySet& set_;
    StudyList& studyList_;
    const Settings& settings_;
    DictionaryWindowPorts& ports_;
    DictionaryChanges& changes_;
    DiagnosticLog& log_;
    Dictionary* dictionary_ = nullptr;
    std::optional<std::size_t> dictionaryRow_;
    EntryList entries_;
    StudyListRows studyRows_;
    // The list's length when its rows were made, to see additions from tips.
    std::size_t studyListLength_ = 0;
    bool studyShown_ = false;
    std::optional<std::size_t> selectedRow_;
    bool editing_ = false;
    bool writingSearchField_ = false;
    bool searchPending_ = false;
    bool selectedBySearch_ = false;
};

}  // namespace vokabix
