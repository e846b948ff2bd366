#include "import/tsv_reader.h"

#include <variant>

#include "import/line_collector.h"
#include "import/source_data.h"
#include "import/text_decoding.h"

namespace vokabix {

ImportStatus ReadTsv(const std::filesystem::path& file, FileSystem& fileSystem, ImportSink& sink) {
    auto loaded = SourceData::Load(file, fileSystem, sink.TextLimit());
    if (auto* error = std::get_if<ImportError>(&loaded)) {
        return *error;
    }
    const std::string_view bytes = std::get<SourceData>(loaded).Bytes();
    const DetectedEncoding detected = DetectEncoding(bytes);
    if (detected.encoding == TextEncoding::Utf16Le && bytes.size() % 2 != 0) {
        return ByteError(file, bytes.size() - 1, "UTF-16 text ends in half a character");
    }
    sink.Describe({});
    LineReader reader(bytes.substr(detected.markSize), detected.encoding);
    std::u16string line;
    ImportEntry entry;
    while (!sink.Full() && reader.Next(line)) {
        if (OneLine(line).empty()) {
            continue;
        }
        const std::size_t tab = line.find(u'\t');
        if (tab == std::u16string::npos) {
            return LineError(file, reader.LineNumber(), "no TAB between headword and translation");
        }
        entry.headword.assign(line, 0, tab);
        entry.lines.clear();
        for (std::size_t start = tab + 1; start <= line.size();) {
            std::size_t end = line.find(u'\t', start);
            if (end == std::u16string::npos) {
                end = line.size();
            }
            std::u16string piece = OneLine(std::u16string_view(line).substr(start, end - start));
            if (!piece.empty()) {
                entry.lines.push_back(piece);
            }
            start = end + 1;
        }
        sink.Add(entry);
    }
    return std::nullopt;
}

}  // namespace vokabix
