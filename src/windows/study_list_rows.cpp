/*
 * Maps the rows of the word list to records of the study list and makes the texts shown for them.
 * Filter collects the indexes of the matching entries in list order, and the lookups and texts go
 * through these. The indexes are a snapshot, so Filter has to run again after the list changes;
 * otherwise a row may stand for a different record.
 */
#include "windows/study_list_rows.h"

#include <algorithm>

#include "text/case_map.h"
#include "windows/search_field_rules.h"

namespace vokabix {
namespace {

constexpr char16_t kBullet[] = u"\u2022 ";
constexpr char16_t kFormInText[] = u"Форма в тексте: ";

bool HoldsIgnoringCase(std::u16string_view text, std::u16string_view part) {
    const auto found = std::ranges::search(
        text, part, [](char16_t x, char16_t y) { return LowerUnit(x) == LowerUnit(y); });
    // An empty part is found at the start of a text, which in an empty text is also the end, so it
    // needs its own test to match there.
    return part.empty() || found.begin() != text.end();
}

// The whole filter has to occur within one field; words spread over two fields do not match.
bool Matches(const StudyEntry& entry, std::u16string_view filter) {
    return HoldsIgnoringCase(entry.headword, filter) || HoldsIgnoringCase(entry.form, filter) ||
           HoldsIgnoringCase(entry.translation, filter) ||
           HoldsIgnoringCase(entry.sentence, filter);
}

}  // namespace

void StudyListRows::Filter(std::u16string_view text) {
    filter_ = TrimWhiteSpace(text);
    records_.clear();
    const std::vector<StudyEntry>& entries = list_.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (Matches(entries[i], filter_)) {
            records_.push_back(i);
        }
    }
}

std::optional<std::size_t> StudyListRows::RecordOf(std::size_t row) const {
    // The second test covers a list that got shorter since Filter: with records 0 and 4 kept and 4
    // entries left, row 1 gives none.
    if (row >= records_.size() || records_[row] >= list_.Entries().size()) {
        return std::nullopt;
    }
    return records_[row];
}

std::optional<std::size_t> StudyListRows::RowOf(std::size_t record) const {
    const auto found = std::ranges::find(records_, record);
    // With records 2, 5 and 7 kept, record 5 is row 1, and record 3, filtered out, has no row.
    if (found == records_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - records_.begin());
}

const StudyEntry* StudyListRows::EntryOf(std::size_t row) const {
    const std::optional<std::size_t> record = RecordOf(row);
    return record ? &list_.Entries()[*record] : nullptr;
}

std::u16string StudyListRows::RowText(std::size_t row) const {
    const StudyEntry* entry = EntryOf(row);
    if (entry == nullptr) {
        return {};
    }
    return entry->translation.empty() ? entry->headword
                                      : entry->headword + u" \u2014 " + entry->translation;
}

std::u16string StudyListRows::RecordText(std::size_t row) const {
    const StudyEntry* entry = EntryOf(row);
    if (entry == nullptr) {
        return {};
    }
    std::u16string text = entry->headword + u" -\r\n" + kBullet + entry->translation;
    // A form that differs from the headword only in case, such as "Run" for "run", would add
    // nothing and gets no line.
    if (!entry->form.empty() && !EqualIgnoringCase(entry->form, entry->headword)) {
        text += u"\r\n" + std::u16string(kFormInText) + entry->form;
    }
    if (!entry->sentence.empty()) {
        text += u"\r\n\r\n" + entry->sentence;
    }
    text += u"\r\n\r\n" + entry->program;
    // The comma stands only between two texts that are both there.
    if (!entry->program.empty() && !entry->added.empty()) {
        text += u", ";
    }
    text += std::u16string(entry->added.begin(), entry->added.end());
    return text;
}

}  // namespace vokabix
