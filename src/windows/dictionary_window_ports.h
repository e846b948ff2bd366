#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vokabix {

enum class MessageButtons { OkExclamation, YesNoExclamation, YesNoQuestion };

// What the dictionary window's logic does to its controls. Selecting a word row notifies
// the logic of the change (synchronously, as a list control does) or not at all.
class DictionaryWindowPorts {
public:
    virtual ~DictionaryWindowPorts() = default;

    // True for Yes.
    virtual bool ShowMessage(std::u16string_view text, MessageButtons buttons) = 0;

    virtual std::u16string SearchText() const = 0;
    // Caret at the end.
    virtual void WriteSearchText(std::u16string_view text) = 0;
    virtual void FocusSearchField() = 0;
    virtual void StartSearchTimer() = 0;
    virtual void StopSearchTimer() = 0;

    virtual void ShowTranslation(std::u16string_view text) = 0;
    virtual std::u16string TranslationViewText() const = 0;
    virtual void SetTranslationEditable(bool editable) = 0;
    // Focus, caret at the end, scrolled into view.
    virtual void FocusTranslationAtEnd() = 0;
    virtual void FocusTranslation() = 0;
    virtual void ShowChangeButtonAsSave(bool save) = 0;

    virtual void SetWordRowCount(std::size_t count) = 0;
    // Selects and focuses the row, or takes the selection from every row.
    virtual void SelectWordRow(std::optional<std::size_t> row) = 0;
    virtual void MarkWordRowFocused(std::size_t row) = 0;
    virtual void ScrollWordRowToTop(std::size_t row) = 0;

    virtual void SetCaption(std::u16string_view caption) = 0;
    virtual void SelectDictionaryRow(std::size_t row) = 0;
};

}  // namespace vokabix
