#pragma once

#include <vector>

#include "dictionaries/dictionary_changes.h"
#include "dictionaries/dictionary_set.h"

namespace vokabix {

// Counts the committed changes; a save now saves the set at once, as the program does.
class RecordingDictionaryChanges final : public DictionaryChanges {
public:
    explicit RecordingDictionaryChanges(DictionarySet& set) : set_(set) {}

    int changing = 0;
    int committed = 0;
    std::vector<SaveReport> reports;

    void Changing() override { ++changing; }
    void Committed() override { ++committed; }
    void SaveNow() override { reports.push_back(set_.SaveChanges()); }

private:
    DictionarySet& set_;
};

}  // namespace vokabix
