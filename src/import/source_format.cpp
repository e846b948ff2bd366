/*
 * Keeps one table row per format and looks up a name, a reader or file endings in it, so that
 * parsing, importing and naming agree. ReadSource runs the row's reader, then asks the sink
 * whether a limit was hit: a reader may stop early at a full sink and still report success, and
 * only this check turns that into an error.
 */
#include "import/source_format.h"

#include <array>
#include <initializer_list>
#include <string>

#include "import/dictd_reader.h"
#include "import/dsl_reader.h"
#include "import/stardict_reader.h"
#include "import/tsv_reader.h"
#include "import/xdxf_reader.h"

namespace vokabix {
namespace {

using Reader = ImportStatus (*)(const std::filesystem::path&, FileSystem&, ImportSink&);

// One row a format: its name on the command line, its reader, and the endings of its
// files, which a default dictionary name leaves out.
struct FormatRow {
    std::string_view name;
    SourceFormat format;
    Reader read;
    // The list only points to its elements, which live as long as the table at namespace scope; a
    // row built inside a function and returned would dangle.
    std::initializer_list<std::u16string_view> suffixes;
};

const std::array<FormatRow, 5> kFormats{{
    {"dictd", SourceFormat::Dictd, ReadDictd, {u".index", u".dict.dz", u".dict"}},
    {"stardict",
     SourceFormat::Stardict,
     ReadStardict,
     {u".ifo", u".idx.gz", u".idx", u".dict.dz", u".dict", u".syn"}},
    {"dsl", SourceFormat::Dsl, ReadDsl, {u".dsl.dz", u".dsl"}},
    {"xdxf", SourceFormat::Xdxf, ReadXdxf, {u".xdxf.dz", u".xdxf"}},
    {"tsv", SourceFormat::Tsv, ReadTsv, {u".tsv", u".txt"}},
}};

const FormatRow& RowOf(SourceFormat format) {
    for (const FormatRow& row : kFormats) {
        if (row.format == format) {
            return row;
        }
    }
    // Reached only by a value outside the enumeration, since each of its five names has a row.
    return kFormats.back();
}

}  // namespace

std::optional<SourceFormat> ParseSourceFormat(std::string_view name) {
    for (const FormatRow& row : kFormats) {
        if (row.name == name) {
            return row.format;
        }
    }
    return std::nullopt;
}

ImportStatus ReadSource(SourceFormat format, const std::filesystem::path& source,
                        FileSystem& fileSystem, ImportSink& sink) {
    ImportStatus status;
    try {
        // An oversized article arrives as an exception and leaves as an ordinary error; other
        // exceptions pass through.
        status = RowOf(format).read(source, fileSystem, sink);
    } catch (const ArticleTooLarge&) {
        return FileError(source, "holds an article whose lines take more than " +
                                     LimitText(kArticleMemoryLimit) +
                                     ", the most an import takes: not imported");
    }
    // An empty status means success, so a reader's own error wins over both limit messages, and
    // the memory message over the size one.
    if (!status && sink.OverMemory()) {
        return FileError(source, "makes entries that take more than " +
                                     LimitText(sink.MemoryLimit()) +
                                     " of memory, the most an import takes: not imported");
    }
    if (!status && sink.Full()) {
        return FileError(source, "makes a dictionary of more than " + LimitText(sink.TextLimit()) +
                                     ", the most an import takes: not imported");
    }
    return status;
}

std::u16string DefaultDictionaryName(SourceFormat format, const std::filesystem::path& source) {
    return SourceStem(source, RowOf(format).suffixes).filename().u16string();
}

}  // namespace vokabix
