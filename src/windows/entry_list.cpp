/*
 * Keeps a vector of pointers to a dictionary's entries and finds rows in it by binary search.
 * Build takes both the comparison order and the sequence of entries from the dictionary, and the
 * lookups work only while the two agree. The entries are not owned, so each must stay at its
 * address until it is removed here or the list is cleared or rebuilt.
 */
#include "windows/entry_list.h"

#include <algorithm>

#include "dictionaries/dictionary.h"
#include "text/code_page.h"

namespace vokabix {

void EntryList::Build(const Dictionary& dictionary) {
    order_ = KeyOrder(dictionary.Config().headwordCodePage == kUtf16CodePage);
    entries_.clear();
    entries_.reserve(dictionary.EntryCount());
    for (const DictEntry& entry : dictionary) {
        entries_.push_back(&entry);
    }
}

void EntryList::Clear() {
    entries_.clear();
}

const DictEntry* EntryList::At(std::size_t row) const {
    return row < entries_.size() ? entries_[row] : nullptr;
}

std::size_t EntryList::LowerBound(std::string_view key) const {
    // Gives the count of entries when all of them come before the key, so callers check the row
    // before using it.
    const auto found = std::partition_point(
        entries_.begin(), entries_.end(),
        [&](const DictEntry* entry) { return order_.Compare(entry->Headword(), key) < 0; });
    return static_cast<std::size_t>(found - entries_.begin());
}

std::size_t EntryList::Insert(const DictEntry& entry) {
    const std::size_t row = LowerBound(entry.Headword());
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(row), &entry);
    return row;
}

void EntryList::Remove(std::size_t row) {
    if (row < entries_.size()) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row));
    }
}

bool EntryList::HoldsHeadword(std::string_view key) const {
    const std::size_t row = LowerBound(key);
    return row < entries_.size() && entries_[row]->Headword() == key;
}

SearchLanding EntryList::Search(std::string_view key) const {
    const std::size_t count = entries_.size();
    std::size_t row = LowerBound(key);
    if (row < count && entries_[row]->Headword() == key) {
        return {row, true};
    }
    const auto equalIgnoringCase = [&](std::size_t at) {
        return order_.EqualIgnoringCase(entries_[at]->Headword(), key);
    };
    // Entries differing only in case can sort before the key. If rows 4 and 5 are such entries and
    // the lower bound is 6, the result is row 4.
    if (row > 0 && equalIgnoringCase(row - 1)) {
        --row;
        while (row > 0 && equalIgnoringCase(row - 1)) {
            --row;
        }
        return {row, true};
    }
    if (row < count && equalIgnoringCase(row)) {
        return {row, true};
    }
    // The row may equal the count here, one past the last entry.
    return {row, false};
}

}  // namespace vokabix
