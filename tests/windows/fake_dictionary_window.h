/*
 * Stands in for the dictionary window, so that DictionaryWindowLogic can be driven without real
 * controls. Calls from the logic end in plain fields for a test to read, while Type and ClickRow
 * play the user by changing a field and then notifying the logic. WriteSearchText and the
 * selection calls notify it as well, so the logic is entered again before its own call returns.
 * The logic pointer must be set before the first such notification.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "windows/dictionary_window_logic.h"
#include "windows/dictionary_window_ports.h"

namespace vokabix {

// The controls of the dictionary window as plain fields. Selecting a row tells the logic
// at once, as the list control does, and only when the selection really changes.
class FakeDictionaryWindow final : public DictionaryWindowPorts {
public:
    DictionaryWindowLogic* logic = nullptr;

    std::u16string searchText;
    // Counts WriteSearchText alone, so a test can tell text written by the logic from text typed
    // by the user.
    std::size_t writes = 0;
    std::u16string translation;
    bool translationEditable = false;
    bool changeButtonSaves = false;
    enum class Focus { None, Search, Translation } focus = Focus::None;
    bool timerRunning = false;
    std::size_t rowCount = 0;
    std::optional<std::size_t> selectedRow;
    std::optional<std::size_t> focusMark;
    std::optional<std::size_t> topRow;
    std::u16string caption;
    std::optional<std::size_t> dictionaryRow;

    std::vector<std::u16string> messages;
    std::vector<bool> answers;  // taken from the front for each Yes/No question

    // The user types: the field's text changes and the control says so.
    void Type(std::u16string_view text) {
        // The field changes first, so that SearchText already gives the new text if the logic asks
        // for it while being notified.
        searchText = text;
        logic->OnSearchTextChanged();
    }
    void ClickRow(std::size_t row) {
        // Unlike SelectWordRow, a click notifies even when the row is already selected, and it
        // leaves focusMark where it was.
        selectedRow = row;
        logic->OnWordSelectionChanged(row);
    }

    bool ShowMessage(std::u16string_view text, MessageButtons buttons) override {
        messages.emplace_back(text);
        // An OkExclamation message uses up no answer, so the answers line up with the questions
        // alone. A question with no answer left counts as No.
        if (buttons == MessageButtons::OkExclamation || answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::u16string SearchText() const override { return searchText; }
    void WriteSearchText(std::u16string_view text) override {
        ++writes;
        searchText = text;
        logic->OnSearchTextChanged();
    }
    void FocusSearchField() override { focus = Focus::Search; }
    void StartSearchTimer() override { timerRunning = true; }
    void StopSearchTimer() override { timerRunning = false; }
    void ShowTranslation(std::u16string_view text) override { translation = text; }
    std::u16string TranslationViewText() const override { return translation; }
    void SetTranslationEditable(bool editable) override { translationEditable = editable; }
    void FocusTranslationAtEnd() override { focus = Focus::Translation; }
    void FocusTranslation() override { focus = Focus::Translation; }
    void ShowChangeButtonAsSave(bool save) override { changeButtonSaves = save; }
    void SetWordRowCount(std::size_t count) override {
        rowCount = count;
        // Going from 5 rows to 3 with row 4 selected drops the selection and reports that; with
        // row 2 selected nothing is reported.
        if (selectedRow && *selectedRow >= count) {
            selectedRow.reset();
            logic->OnWordSelectionChanged(std::nullopt);
        }
    }
    void SelectWordRow(std::optional<std::size_t> row) override {
        // Because selectedRow is set before the logic is notified, a handler that selects the same
        // row again stops here instead of recursing.
        if (row == selectedRow) {
            return;
        }
        selectedRow = row;
        // Clearing the selection leaves the focus mark on its last row.
        if (row) {
            focusMark = row;
        }
        logic->OnWordSelectionChanged(row);
    }
    void MarkWordRowFocused(std::size_t row) override { focusMark = row; }
    void ScrollWordRowToTop(std::size_t row) override { topRow = row; }
    void SetCaption(std::u16string_view text) override { caption = text; }
    void SelectDictionaryRow(std::size_t row) override { dictionaryRow = row; }
};

}  // namespace vokabix
