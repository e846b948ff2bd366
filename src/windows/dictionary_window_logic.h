#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "dictionaries/dictionary_changes.h"
#include "dictionaries/dictionary_set.h"
#include "windows/dictionary_window_ports.h"
#include "windows/entry_list.h"

namespace vokabix {

// The dictionary window without its controls: the shown dictionary and its entry list,
// the search as the user types, edit mode, and adding, changing and deleting entries.
class DictionaryWindowLogic {
public:
    DictionaryWindowLogic(DictionarySet& set, DictionaryWindowPorts& ports,
                          DictionaryChanges& changes)
        : set_(set), ports_(ports), changes_(changes) {}

    // Fresh window: dictionary 0.
    void OnCreated();
    // The dictionary list's selection changed.
    void OnDictionarySelected(std::size_t row);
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

    DictionarySet& set_;
    DictionaryWindowPorts& ports_;
    DictionaryChanges& changes_;
    Dictionary* dictionary_ = nullptr;
    std::optional<std::size_t> dictionaryRow_;
    EntryList entries_;
    std::optional<std::size_t> selectedRow_;
    bool editing_ = false;
    bool writingSearchField_ = false;
    bool searchPending_ = false;
    bool selectedBySearch_ = false;
};

}  // namespace vokabix
