#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "dictionaries/dictionary_set.h"

namespace vokabix {

inline constexpr OptionSpec kDictsOption{"--dicts", 1};

// The folder of --dicts, or the Dicts folder beside the executable.
std::filesystem::path DictionariesFolder(const ParsedArguments& arguments);

// Loads every dictionary of the folder with the program's rule sets, writing nothing but
// the index cache's files when one is given (the set is then for lookups only); an index
// that could not be written is a warning on stderr. False when the folder does not exist.
bool LoadDictionaries(DictionarySet& set, const std::filesystem::path& folder,
                      IndexCache* indexCache = nullptr);

// A journal of the folder that was set aside, on stderr; the run goes on.
void ReportJournalRefusal(const std::optional<std::string>& refusal);

// The dictionary of exactly this name, else the first whose name equals it ignoring case.
Dictionary* FindDictionaryNamed(DictionarySet& set, std::u16string_view name);

}  // namespace vokabix
