/*
 * Turns fuzz bytes into the files of one dictionary source, imports them and checks the result in
 * two ways. WriteSource lays the files out on disk or in memory, and ReadSource fills a builder
 * from them. The builder's entries are written, loaded again and compared with the ones collected
 * before writing. The same entries also go one by one through a DictionaryIndex, whose file
 * contents must match the builder's byte for byte. A difference fails a FUZZ_CHECK.
 */
#include "fuzz/import_oracle.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "dictionaries/dic_writer.h"
#include "dictionaries/dictionary.h"
#include "dictionaries/dictionary_index.h"
#include "dictionaries/fake_file_system.h"
#include "files/file_system.h"
#include "fuzz/fuzz_check.h"
#include "import/dictionary_builder.h"
#include "import/dictionary_writer.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

// The first name is the path handed to ReadSource; the others are filled in this order from the
// cut input.
std::vector<std::string_view> FileNames(SourceFormat format) {
    switch (format) {
        case SourceFormat::Dictd:
            return {"s.index", "s.dict"};
        case SourceFormat::Stardict:
            return {"s.ifo", "s.idx", "s.dict", "s.syn"};
        case SourceFormat::Dsl:
            return {"s.dsl"};
        case SourceFormat::Xdxf:
            return {"s.xdxf"};
        case SourceFormat::Tsv:
            break;
    }
    return {"s.tsv"};
}

// The StarDict reader looks for its companion files on disk, so its source is real files,
// in memory where the system has a memory file system; the others read through the seam.
const std::filesystem::path& SourceFolder() {
    // Made once and used again by later inputs; the process id in the name keeps fuzzers running
    // side by side out of each other's files.
    static const std::filesystem::path folder = [] {
        std::error_code ignored;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("vokabix-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

std::filesystem::path WriteSource(SourceFormat format, std::string_view files,
                                  FakeFileSystem& memory) {
    const bool onDisk = format == SourceFormat::Stardict;
    const std::filesystem::path folder = onDisk ? SourceFolder() : "/source";
    const std::vector<std::string_view> names = FileNames(format);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::filesystem::path path = folder / names[i];
        // When the input has run out, the remaining files are absent rather than empty, though the
        // first is made even then. On disk a file left by an earlier input has to go, or this
        // import would read it.
        if (files.empty() && i > 0) {
            if (onDisk) {
                std::filesystem::remove(path);
            }
            continue;
        }
        const std::size_t cut = files.find(kFileSeparator);
        const std::string_view contents = files.substr(0, cut);
        // For "ab", a separator and "cd" the cut is at 2 and the separator is 5 characters long,
        // so 7 go and "cd" is left for the next file.
        files.remove_prefix(cut == std::string_view::npos ? files.size()
                                                          : cut + kFileSeparator.size());
        if (onDisk) {
            // The stream is a temporary, closed at the end of the statement, so the contents are
            // written out before the source is read.
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(contents.data(), static_cast<std::streamsize>(contents.size()));
        } else {
            memory.files[path] = std::string(contents);
        }
    }
    return folder / names.front();
}

}  // namespace

void CheckImport(SourceFormat format, std::string_view input) {
    if (input.empty()) {
        return;
    }
    // A first byte of '1' (0x31) gives UTF-16, '0' (0x30) gives 1251.
    const int codePage = (input.front() & 1) != 0 ? kUtf16CodePage : 1251;
    input.remove_prefix(1);
    FakeFileSystem memory;
    const std::filesystem::path source = WriteSource(format, input, memory);
    DictionaryBuilder builder(codePage);
    FileSystem& sourceFiles =
        format == SourceFormat::Stardict ? RealFileSystem() : static_cast<FileSystem&>(memory);
    if (ReadSource(format, source, sourceFiles, builder)) {
        return;
    }
    std::map<std::string, std::string> collected;
    // The written order is the one the dictionary's own index keeps.
    DictionaryIndex index(KeyOrder(codePage == kUtf16CodePage));
    for (std::size_t number = 0; number < builder.EntryCount(); ++number) {
        const BuiltEntry entry = builder.Entry(number);
        // The builder must hand out each headword once: emplace reports a repeated one as not
        // inserted.
        FUZZ_CHECK(collected.emplace(entry.headword, entry.translation).second);
        index.Insert(entry.headword, entry.translation);
    }
    const std::string contents = DicContents(builder);
    FUZZ_CHECK(contents == DicFileContents(index, 0));

    // A second file system, holding the two written files and nothing of the source.
    FakeFileSystem files;
    const std::filesystem::path folder = "/dicts";
    files.files[folder / "d.dic"] = contents;
    files.files[folder / "d.cfg"] = CfgContents(builder.Info(), codePage);
    Dictionary dictionary;
    dictionary.Load(u"d", folder, files, nullptr);
    FUZZ_CHECK((dictionary.Config().headwordCodePage == kUtf16CodePage) ==
               (codePage == kUtf16CodePage));
    std::map<std::string, std::string> loaded;
    for (const DictEntry& entry : dictionary) {
        loaded.emplace(entry.Headword(), entry.Translation());
    }
    FUZZ_CHECK(loaded == collected);
}

}  // namespace vokabix
