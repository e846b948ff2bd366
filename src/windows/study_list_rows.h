#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/study_list.h"

namespace vokabix {

// The study list as the word list shows it: the records that hold the search text, in the
// list's order. Rows name records by their place in the list, which an addition (always
// at the end) leaves as it was; only a removal, made here, moves them.
class StudyListRows {
public:
    explicit StudyListRows(const StudyList& list) : list_(list) {}

    // The records whose headword, form, translation or sentence hold the text, ignoring
    // case; all of them for an empty text.
    void Filter(std::u16string_view text);
    // The same filter over the list as it is now.
    void Refresh() { Filter(std::u16string(filter_)); }

    std::size_t Count() const { return records_.size(); }
    std::optional<std::size_t> RecordOf(std::size_t row) const;
    std::optional<std::size_t> RowOf(std::size_t record) const;
    // "headword — translation"; empty outside the rows.
    std::u16string RowText(std::size_t row) const;
    // The whole record for the translation view: headword, translation, the form met in
    // the text when it differs, the sentence, the program and the time.
    std::u16string RecordText(std::size_t row) const;

private:
    const StudyEntry* EntryOf(std::size_t row) const;

    const StudyList& list_;
    std::u16string filter_;
    std::vector<std::size_t> records_;
};

}  // namespace vokabix
