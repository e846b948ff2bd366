#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_system.h"
#include "import/dictionary_builder.h"
#include "import/import_error.h"

namespace vokabix {

struct ImportTarget {
    std::filesystem::path folder;
    std::u16string name;
    // Override what the source says when given.
    std::optional<std::u16string> title;
    std::optional<std::string> morphology;
    bool force = false;
};

// The saved layout of a .dic: sorted in the dictionary key order, a byte-order mark first
// for UTF-16, CR LF after every entry.
std::string DicContents(const DictionaryBuilder& builder);
// The .cfg in Windows-1251, one line per field that has a value.
std::string CfgContents(const SourceInfo& info, int codePage);

// A name that makes a file of its own in the folder on Windows and elsewhere.
bool IsValidDictionaryName(std::u16string_view name);

std::filesystem::path TargetFile(const ImportTarget& target, std::string_view extension);
// Fails when NAME.dic exists and target.force is not set.
ImportStatus CheckTargetIsFree(const ImportTarget& target);

// Writes NAME.dic and NAME.cfg into the folder, replacing both together: the old pair
// stays whole until the new one is complete. An existing NAME.dic is kept unless
// target.force is set.
ImportStatus WriteImportedDictionary(const DictionaryBuilder& builder, const ImportTarget& target,
                                     FileSystem& fileSystem);
// The same once every entry is in: the builder's headword table goes back before the
// entries are written (FinishAdding), and nothing may be added afterwards.
ImportStatus WriteImportedEntries(DictionaryBuilder& builder, const ImportTarget& target,
                                  FileSystem& fileSystem);

}  // namespace vokabix
