#include "dictionary_folder.h"

#include <algorithm>
#include <iostream>

#include "dictionaries/load_problem_text.h"
#include "files/file_system.h"
#include "morphology/morphology_registry.h"
#include "text/case_map.h"
#include "tool_main.h"

namespace vokabix {

std::filesystem::path DictionariesFolder(const ParsedArguments& arguments) {
    const auto values = arguments.Values(kDictsOption.name);
    return values.empty() ? DictionarySet::DefaultFolder() : PathFromArgument(values.front());
}

bool LoadDictionaries(DictionarySet& set, const std::filesystem::path& folder,
                      IndexCache* indexCache) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return false;
    }
    set.Load(folder, RealFileSystem(), &MorphologyRegistry::Instance(), indexCache);
    ReportJournalRefusal(set.JournalRefusal());
    if (indexCache) {
        for (const std::filesystem::path& dic : indexCache->Unsaved()) {
            std::cerr << ToolName() << ": warning: cannot write the index of " << PathText(dic)
                      << " to " << PathText(indexCache->Folder()) << '\n';
        }
    }
    for (std::size_t i = 0; i < set.Count(); ++i) {
        const Dictionary& dictionary = *set.At(i);
        if (dictionary.ConfigUnread()) {
            std::cerr << ToolName() << ": warning: " << PathText(dictionary.FilePath()) << ": "
                      << UnreadConfigText(dictionary) << '\n';
        }
    }
    return true;
}

void ReportJournalRefusal(const std::optional<std::string>& refusal) {
    if (refusal) {
        std::cerr << ToolName() << ": " << *refusal << '\n';
    }
}

Dictionary* FindDictionaryNamed(DictionarySet& set, std::u16string_view name) {
    Dictionary* ignoringCase = nullptr;
    for (std::size_t i = 0; i < set.Count(); ++i) {
        Dictionary* dictionary = set.At(i);
        if (dictionary->Name() == name) {
            return dictionary;
        }
        // The loop goes on after this match because a later name may fit exactly: with "Abc"
        // before "abc", looking for "abc" gives the second.
        if (ignoringCase == nullptr && EqualIgnoringCase(dictionary->Name(), name)) {
            ignoringCase = dictionary;
        }
    }
    return ignoringCase;
}

}  // namespace vokabix
