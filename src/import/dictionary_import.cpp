/*
 * Runs an import as a chain that ends at the first error: the target is checked, the source is
 * read into a builder in memory, and only then is the builder written out as files.
 */
#include "import/dictionary_import.h"

namespace vokabix {

std::variant<ImportSummary, ImportError> ImportDictionary(
    SourceFormat format, const std::filesystem::path& source, const ImportTarget& target,
    int codePage, FileSystem& fileSystem, std::uint64_t textLimit, std::uint64_t memoryLimit) {
    // Checked before the reading, so that a taken name is refused at once; WriteImportedEntries
    // checks again before it writes.
    if (ImportStatus error = CheckTargetIsFree(target)) {
        return *error;
    }
    DictionaryBuilder builder(codePage, textLimit, memoryLimit);
    if (ImportStatus error = ReadSource(format, source, fileSystem, builder)) {
        return *error;
    }
    const std::size_t entries = builder.EntryCount();
    if (ImportStatus error = WriteImportedEntries(builder, target, fileSystem)) {
        return *error;
    }
    return ImportSummary{entries, builder.Report(), TargetFile(target, ".dic")};
}

}  // namespace vokabix
