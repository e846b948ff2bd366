/*
 * Indexes a folder listing by lower-cased name. Position i means the same file in names_ and
 * spellings_, and byLowerCase_ stores those positions.
 */
#include "dictionaries/folder_files.h"

#include <utility>

#include "text/case_map.h"

namespace vokabix {

std::u16string LowerCaseKey(std::u16string_view name) {
    std::u16string key(name);
    for (char16_t& unit : key) {
        unit = LowerUnit(unit);
    }
    return key;
}

FolderFiles::FolderFiles(std::vector<std::filesystem::path> names) : names_(std::move(names)) {
    spellings_.reserve(names_.size());
    byLowerCase_.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        spellings_.push_back(names_[i].u16string());
        byLowerCase_[LowerCaseKey(spellings_.back())].push_back(i);
    }
}

const std::filesystem::path* FolderFiles::Find(std::u16string_view name) const {
    const auto found = byLowerCase_.find(LowerCaseKey(name));
    if (found == byLowerCase_.end()) {
        return nullptr;
    }
    // With "A.dic" and "a.dic" listed, "a.dic" finds the second by exact spelling, while "A.DIC"
    // falls through to the first.
    for (const std::size_t i : found->second) {
        if (spellings_[i] == name) {
            return &names_[i];
        }
    }
    return &names_[found->second.front()];
}

}  // namespace vokabix
