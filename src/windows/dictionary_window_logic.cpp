#include "windows/dictionary_window_logic.h"

#include "text/code_page.h"
#include "text/utf8.h"
#include "windows/search_field_rules.h"

namespace vokabix {
namespace {

constexpr char16_t kForgotWord[] = u"Вы забыли ввести слово";
constexpr char16_t kHeadwordNotRepresentable[] =
    u"Некоторые символы в добавляемом слове\r\nне соответствуют кодировке данного "
    u"словаря\r\nи будут заменены знаком вопроса.\r\n\r\nДобавить слово,несмотря на это?";
// The first letter is a Latin C, as the program always wrote it.
constexpr char16_t kHeadwordExistsBefore[] = u"Cлово \"";
constexpr char16_t kHeadwordExistsAfter[] = u"\" уже есть в этом словаре";
constexpr char16_t kHeadwordCannotHoldEquals[] =
    u"Слово не может содержать знак \"=\":\r\nв файле словаря он отделяет слово от перевода.";
constexpr char16_t kNoWordToDelete[] = u"Вы не выбрали слово,которое хотите удалить";
constexpr char16_t kConfirmDeleteBefore[] = u"Вы действительно хотите удалить слово \"";
constexpr char16_t kConfirmDeleteAfter[] = u"\"?";
constexpr char16_t kNoWordToChange[] = u"Вы не выбрали слово,которое хотите редактировать";
constexpr char16_t kTranslationNotRepresentable[] =
    u"Некоторые символы в добавляемом значении\r\nне соответствуют кодировке данного "
    u"словаря\r\nи будут заменены знаком вопроса.\r\n\r\nДобавить значение,несмотря на это?";

constexpr char16_t kBullet[] = u"\u2022 ";

constexpr char16_t kConfirmRemoveBefore[] = u"Удалить \"";
constexpr char16_t kConfirmRemoveAfter[] = u"\" из списка для изучения?";
constexpr char16_t kStudyListNotSavedBefore[] =
    u"Не удалось сохранить изменения:\r\n\u2022 список для изучения \u00AB";
constexpr char16_t kStudyListNotSavedEnd[] = u"\u00BB";
constexpr char16_t kStudyListNotSavedAfter[] = u"\r\nЗапись не удалена.";

}  // namespace

// Without dictionaries the window starts as empty as it always did; the study row waits
// for a click.
void DictionaryWindowLogic::OnCreated() {
    if (set_.At(0) == nullptr) {
        return;
    }
    ports_.SelectDictionaryRow(0);
    SelectDictionary(0);
}

std::optional<std::size_t> DictionaryWindowLogic::StudyRow() const {
    if (settings_.StudyList == 0) {
        return std::nullopt;
    }
    return set_.Count();
}

void DictionaryWindowLogic::OnDictionarySelected(std::size_t row) {
    if (row == StudyRow()) {
        LeaveEditMode();
        ShowStudyList();
        return;
    }
    if (set_.At(row) == nullptr) {
        return;
    }
    SelectDictionary(row);
    LeaveEditMode();
    searchPending_ = true;
    ports_.StartSearchTimer();
}

void DictionaryWindowLogic::SelectDictionary(std::size_t row) {
    Dictionary* dictionary = set_.At(row);
    if (dictionary == nullptr) {
        return;
    }
    // The rows of the old list must not stay selected over other entries.
    SelectAndShow(std::nullopt, false);
    studyShown_ = false;
    dictionary_ = dictionary;
    dictionaryRow_ = row;
    entries_.Build(*dictionary);
    ports_.SetWordRowCount(entries_.Count());
    ports_.SetCaption(dictionary->Title(false));
}

// The search text of a dictionary would hide most records: the list opens whole.
void DictionaryWindowLogic::ShowStudyList() {
    SelectAndShow(std::nullopt, false);
    studyShown_ = true;
    dictionary_ = nullptr;
    dictionaryRow_.reset();
    entries_.Clear();
    ports_.StopSearchTimer();
    searchPending_ = false;
    writingSearchField_ = true;
    ports_.WriteSearchText(u"");
    writingSearchField_ = false;
    ports_.SetCaption(kStudyListTitle);
    FilterStudyList();
}

// The selected record stays selected when it passes the filter.
void DictionaryWindowLogic::FilterStudyList() {
    const std::optional<std::size_t> record =
        selectedRow_ ? studyRows_.RecordOf(*selectedRow_) : std::nullopt;
    studyRows_.Filter(ports_.SearchText());
    studyListLength_ = studyList_.Entries().size();
    ShowStudyRows(record);
}

void DictionaryWindowLogic::ShowStudyRows(std::optional<std::size_t> record) {
    SelectAndShow(std::nullopt, false);
    ports_.SetWordRowCount(studyRows_.Count());
    const std::optional<std::size_t> row = record ? studyRows_.RowOf(*record) : std::nullopt;
    if (row) {
        SelectAndShow(*row, false);
    }
}

void DictionaryWindowLogic::OnActivated() {
    if (studyShown_ && studyList_.Entries().size() != studyListLength_) {
        FilterStudyList();
    }
}

void DictionaryWindowLogic::OnSettingsChanged() {
    if (!studyShown_ || StudyRow()) {
        return;
    }
    SelectAndShow(std::nullopt, false);
    studyShown_ = false;
    ports_.SetWordRowCount(0);
    ports_.SelectDictionaryRow(0);
    SelectDictionary(0);
}

void DictionaryWindowLogic::OnSearchTextChanged() {
    LeaveEditMode();
    if (writingSearchField_) {
        writingSearchField_ = false;
        return;
    }
    searchPending_ = true;
    ports_.StartSearchTimer();
}

void DictionaryWindowLogic::OnSearchTimer() {
    ports_.StopSearchTimer();
    searchPending_ = false;
    if (studyShown_) {
        FilterStudyList();
        return;
    }
    if (dictionary_ == nullptr) {
        return;
    }
    std::string key;
    TextToBytes(ports_.SearchText(), dictionary_->Config().headwordCodePage, key);
    const SearchLanding landing = entries_.Search(key);
    ports_.ScrollWordRowToTop(landing.row);
    if (landing.matched) {
        SelectAndShow(landing.row, true);
        return;
    }
    SelectAndShow(std::nullopt, false);
    if (landing.row < entries_.Count()) {
        ports_.MarkWordRowFocused(landing.row);
    }
    ports_.ShowTranslation(u"");
}

void DictionaryWindowLogic::OnWordSelectionChanged(std::optional<std::size_t> row) {
    if (row && *row >= WordRowCount()) {
        row.reset();
    }
    if (row == selectedRow_) {
        return;
    }
    selectedRow_ = row;
    ShowEntry();
}

void DictionaryWindowLogic::SelectAndShow(std::optional<std::size_t> row, bool bySearch) {
    // Set before the control is touched, because its notice may run ShowEntry inside
    // SelectWordRow.
    selectedBySearch_ = bySearch;
    if (row == selectedRow_) {
        // Already selected in the control too, which would tell of no change.
        ShowEntry();
    } else {
        ports_.SelectWordRow(row);
        // The control tells of the change, unless it saw none (the row was selected there).
        OnWordSelectionChanged(row);
    }
    // ShowEntry returns before using up the flag when there is no entry, so it is cleared here
    // too; otherwise the next choice by hand would pass for a search result.
    selectedBySearch_ = false;
}

// Drops an edit without storing it. The view is left empty, and the caller fills it if there is
// something to show.
void DictionaryWindowLogic::LeaveEditMode() {
    if (!editing_) {
        return;
    }
    editing_ = false;
    ports_.ShowTranslation(u"");
    ports_.SetTranslationEditable(false);
    ports_.ShowChangeButtonAsSave(false);
}

void DictionaryWindowLogic::ShowEntry() {
    LeaveEditMode();
    if (studyShown_) {
        // A record's row writes nothing into the field: that would filter the list to it.
        ports_.ShowTranslation(selectedRow_ ? studyRows_.RecordText(*selectedRow_) : u"");
        return;
    }
    const DictEntry* entry = selectedRow_ ? entries_.At(*selectedRow_) : nullptr;
    if (entry == nullptr || dictionary_ == nullptr) {
        ports_.ShowTranslation(u"");
        return;
    }
    const std::u16string headword = dictionary_->HeadwordText(*entry);
    if (selectedBySearch_) {
        selectedBySearch_ = false;
    } else {
        // The control may or may not tell of its own change; either way it starts no search,
        // and a search still pending for the old text would undo this choice (and an edit
        // begun meanwhile).
        ports_.StopSearchTimer();
        searchPending_ = false;
        writingSearchField_ = true;
        ports_.WriteSearchText(headword);
        writingSearchField_ = false;
    }
    ports_.ShowTranslation(headword + u" -\r\n" + dictionary_->TranslationText(*entry, kBullet));
}

void DictionaryWindowLogic::Add() {
    if (studyShown_) {
        return;
    }
    const std::u16string text = TrimTrailingWhiteSpace(ports_.SearchText());
    if (text.empty()) {
        ports_.ShowMessage(kForgotWord, MessageButtons::OkExclamation);
        return;
    }
    if (dictionary_ == nullptr) {
        return;
    }
    ConvertedBytes headword = TextToBytes(text, dictionary_->Config().headwordCodePage);
    if (headword.replaced &&
        !ports_.ShowMessage(kHeadwordNotRepresentable, MessageButtons::YesNoExclamation)) {
        return;
    }
    const bool exists = entries_.HoldsHeadword(headword.bytes);
    if (!exists) {
        changes_.Changing();
    }
    const DictEntry* entry = exists ? nullptr : dictionary_->AddHeadword(std::move(headword.bytes));
    if (exists) {
        ports_.ShowMessage(kHeadwordExistsBefore + text + kHeadwordExistsAfter,
                           MessageButtons::OkExclamation);
        return;
    }
    if (entry == nullptr) {
        // The file separates a headword from its translation with the first "=".
        ports_.ShowMessage(kHeadwordCannotHoldEquals, MessageButtons::OkExclamation);
        return;
    }
    changes_.Committed();
    const std::size_t row = entries_.Insert(*entry);
    if (selectedRow_ && *selectedRow_ >= row) {
        ++*selectedRow_;
    }
    ports_.SetWordRowCount(entries_.Count());
    ports_.ScrollWordRowToTop(row);
    SelectAndShow(row, false);
    Change();
}

// A button pressed within the search field's pause acts on the row of what was typed.
void DictionaryWindowLogic::RunPendingSearch() {
    if (searchPending_) {
        OnSearchTimer();
    }
}

void DictionaryWindowLogic::Delete() {
    RunPendingSearch();
    if (studyShown_) {
        DeleteStudyRecord();
        return;
    }
    if (!selectedRow_) {
        ports_.ShowMessage(kNoWordToDelete, MessageButtons::OkExclamation);
        return;
    }
    if (dictionary_ == nullptr) {
        return;
    }
    const std::size_t row = *selectedRow_;
    const DictEntry* entry = entries_.At(row);
    if (entry == nullptr) {
        return;
    }
    const std::u16string question =
        kConfirmDeleteBefore + dictionary_->HeadwordText(*entry) + kConfirmDeleteAfter;
    if (!ports_.ShowMessage(question, MessageButtons::YesNoQuestion)) {
        return;
    }
    changes_.Changing();
    dictionary_->RemoveEntry(*entry);
    changes_.Committed();
    entries_.Remove(row);
    // The row index now belongs to another entry or to none.
    selectedRow_.reset();
    ports_.SetWordRowCount(entries_.Count());
    const std::size_t count = entries_.Count();
    if (count == 0) {
        SelectAndShow(std::nullopt, false);
        ports_.ShowTranslation(u"");
        return;
    }
    SelectAndShow(row < count ? row : count - 1, false);
}

void DictionaryWindowLogic::DeleteStudyRecord() {
    if (!selectedRow_) {
        ports_.ShowMessage(kNoWordToDelete, MessageButtons::OkExclamation);
        return;
    }
    const std::size_t row = *selectedRow_;
    const std::optional<std::size_t> record = studyRows_.RecordOf(row);
    if (!record) {
        return;
    }
    const std::u16string question =
        kConfirmRemoveBefore + studyList_.Entries()[*record].headword + kConfirmRemoveAfter;
    if (!ports_.ShowMessage(question, MessageButtons::YesNoQuestion)) {
        return;
    }
    if (!studyList_.Remove(*record)) {
        const std::string& why = studyList_.FailureText();
        log_.Write("study list", "a record was not removed: the list file could not be written" +
                                     (why.empty() ? std::string() : " (" + why + ")"));
        ports_.ShowMessage(kStudyListNotSavedBefore + studyList_.File().u16string() +
                               kStudyListNotSavedEnd +
                               (why.empty() ? std::u16string() : u" \u2014 " + Utf8ToUtf16(why)) +
                               kStudyListNotSavedAfter,
                           MessageButtons::OkExclamation);
        return;
    }
    // The records after it moved up one place.
    selectedRow_.reset();
    studyRows_.Refresh();
    studyListLength_ = studyList_.Entries().size();
    const std::size_t count = studyRows_.Count();
    ports_.SetWordRowCount(count);
    if (count == 0) {
        SelectAndShow(std::nullopt, false);
        return;
    }
    SelectAndShow(row < count ? row : count - 1, false);
}

void DictionaryWindowLogic::Change() {
    if (studyShown_) {
        return;
    }
    RunPendingSearch();
    if (!selectedRow_) {
        ports_.ShowMessage(kNoWordToChange, MessageButtons::OkExclamation);
        return;
    }
    const DictEntry* entry = entries_.At(*selectedRow_);
    if (dictionary_ == nullptr || entry == nullptr) {
        return;
    }
    if (!editing_) {
        ports_.SetTranslationEditable(true);
        ports_.ShowTranslation(dictionary_->TranslationText(*entry, u""));
        ports_.FocusTranslationAtEnd();
        editing_ = true;
        ports_.ShowChangeButtonAsSave(true);
        return;
    }
    const std::u16string translation =
        Dictionary::EditTextToTranslation(ports_.TranslationViewText());
    ConvertedBytes bytes = TextToBytes(translation, dictionary_->Config().translationCodePage);
    if (bytes.replaced &&
        !ports_.ShowMessage(kTranslationNotRepresentable, MessageButtons::YesNoExclamation)) {
        ports_.FocusTranslation();
        return;
    }
    changes_.Changing();
    dictionary_->SetTranslation(*entry, std::move(bytes.bytes));
    changes_.Committed();
    ports_.SetTranslationEditable(false);
    editing_ = false;
    ShowEntry();
    ports_.ShowChangeButtonAsSave(false);
    ports_.FocusSearchField();
}

void DictionaryWindowLogic::MoveDictionaryUp() {
    if (!dictionaryRow_ || *dictionaryRow_ == 0) {
        return;
    }
    changes_.Changing();
    set_.MoveUp(*dictionaryRow_);
    changes_.Committed();
    --*dictionaryRow_;
    ports_.SelectDictionaryRow(*dictionaryRow_);
}

void DictionaryWindowLogic::MoveDictionaryDown() {
    if (!dictionaryRow_ || *dictionaryRow_ + 1 >= set_.Count()) {
        return;
    }
    changes_.Changing();
    set_.MoveDown(*dictionaryRow_);
    changes_.Committed();
    ++*dictionaryRow_;
    ports_.SelectDictionaryRow(*dictionaryRow_);
}

void DictionaryWindowLogic::OnHidden() {
    changes_.SaveNow();
}

std::size_t DictionaryWindowLogic::WordRowCount() const {
    return studyShown_ ? studyRows_.Count() : entries_.Count();
}

std::u16string DictionaryWindowLogic::WordRowText(std::size_t row) const {
    if (studyShown_) {
        return studyRows_.RowText(row);
    }
    const DictEntry* entry = entries_.At(row);
    return entry != nullptr && dictionary_ != nullptr ? dictionary_->HeadwordText(*entry)
                                                      : std::u16string();
}

}  // namespace vokabix
