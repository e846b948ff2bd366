#include "import/source_format.h"

#include <array>
#include <string>

#include "import/dictd_reader.h"
#include "import/dsl_reader.h"
#include "import/stardict_reader.h"
#include "import/tsv_reader.h"
#include "import/xdxf_reader.h"

namespace vokabix {
namespace {

struct FormatName {
    std::string_view name;
    SourceFormat format;
};

constexpr std::array kFormats = {
    FormatName{"dictd", SourceFormat::Dictd}, FormatName{"stardict", SourceFormat::Stardict},
    FormatName{"dsl", SourceFormat::Dsl},     FormatName{"xdxf", SourceFormat::Xdxf},
    FormatName{"tsv", SourceFormat::Tsv},
};

ImportStatus ReadFormat(SourceFormat format, const std::filesystem::path& source,
                        FileSystem& fileSystem, ImportSink& sink) {
    switch (format) {
        case SourceFormat::Dictd:
            return ReadDictd(source, fileSystem, sink);
        case SourceFormat::Stardict:
            return ReadStardict(source, fileSystem, sink);
        case SourceFormat::Dsl:
            return ReadDsl(source, fileSystem, sink);
        case SourceFormat::Xdxf:
            return ReadXdxf(source, fileSystem, sink);
        case SourceFormat::Tsv:
            break;
    }
    return ReadTsv(source, fileSystem, sink);
}

}  // namespace

std::optional<SourceFormat> ParseSourceFormat(std::string_view name) {
    for (const FormatName& known : kFormats) {
        if (known.name == name) {
            return known.format;
        }
    }
    return std::nullopt;
}

ImportStatus ReadSource(SourceFormat format, const std::filesystem::path& source,
                        FileSystem& fileSystem, ImportSink& sink) {
    ImportStatus status;
    try {
        status = ReadFormat(format, source, fileSystem, sink);
    } catch (const ArticleTooLarge&) {
        return FileError(source, "holds an article whose lines take more than " +
                                     LimitText(kArticleMemoryLimit) +
                                     ", the most an import takes: not imported");
    }
    if (!status && sink.Full()) {
        return FileError(source, "makes a dictionary of more than " + LimitText(sink.TextLimit()) +
                                     ", the most an import takes: not imported");
    }
    return status;
}

std::u16string DefaultDictionaryName(SourceFormat format, const std::filesystem::path& source) {
    std::filesystem::path stem;
    switch (format) {
        case SourceFormat::Dictd:
            stem = SourceStem(source, {u".index", u".dict.dz", u".dict"});
            break;
        case SourceFormat::Stardict:
            stem =
                SourceStem(source, {u".ifo", u".idx.gz", u".idx", u".dict.dz", u".dict", u".syn"});
            break;
        case SourceFormat::Dsl:
            stem = SourceStem(source, {u".dsl.dz", u".dsl"});
            break;
        case SourceFormat::Xdxf:
            stem = SourceStem(source, {u".xdxf.dz", u".xdxf"});
            break;
        case SourceFormat::Tsv:
            stem = SourceStem(source, {u".tsv", u".txt"});
            break;
    }
    return stem.filename().u16string();
}

}  // namespace vokabix
