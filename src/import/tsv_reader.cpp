/*
 * Turns tab-separated text into entries, decoding one line at a time from the loaded bytes. The
 * loop ends at the last line, at a full sink, or with an error at a line without a TAB; entries
 * added before such an error stay in the sink.
 */
#include "import/tsv_reader.h"

#include <variant>

#include "import/line_collector.h"
#include "import/source_data.h"
#include "import/text_decoding.h"

namespace vokabix {
namespace {

// How far the reader goes between telling the source what it has read.
constexpr std::size_t kForgetStep = std::size_t{4} << 20;

}  // namespace

ImportStatus ReadTsv(const std::filesystem::path& file, FileSystem& fileSystem, ImportSink& sink) {
    auto loaded = SourceData::Load(file, fileSystem, sink.TextLimit());
    if (auto* error = std::get_if<ImportError>(&loaded)) {
        return *error;
    }
    const SourceData& source = std::get<SourceData>(loaded);
    const std::string_view bytes = source.Bytes();
    const DetectedEncoding detected = DetectEncoding(bytes);
    // The error points at the unpaired byte: offset 6 in a file of 7 bytes.
    if (detected.encoding == TextEncoding::Utf16Le && bytes.size() % 2 != 0) {
        return ByteError(file, bytes.size() - 1, "UTF-16 text ends in half a character");
    }
    sink.Describe({});
    LineReader reader(bytes.substr(detected.markSize), detected.encoding);
    std::u16string line;
    ImportEntry entry;
    // A file offset. The reader counts from behind the byte-order mark, so the mark's size is
    // added before comparing.
    std::size_t forgotten = 0;
    while (!sink.Full() && reader.Next(line)) {
        // Read once from start to end: a flood of tiny entries would otherwise hold the
        // whole file beside what it became.
        if (const std::size_t read = detected.markSize + reader.Position();
            read - forgotten >= kForgetStep) {
            source.Forget(read);
            forgotten = read;
        }
        // Must precede the TAB search, or a blank line would fail the import.
        if (OneLine(line).empty()) {
            continue;
        }
        const std::size_t tab = line.find(u'\t');
        if (tab == std::u16string::npos) {
            return LineError(file, reader.LineNumber(), "no TAB between headword and translation");
        }
        entry.headword.assign(line, 0, tab);
        // The entry is reused, so lines left from the previous one would carry over.
        entry.lines.clear();
        // A TAB at the very end makes start equal to the size, which is still valid for substr and
        // gives an empty piece. For "a", TAB, "b", TAB, TAB, "c" the lines are "b" and "c".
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
