/*
 * Turns a dictd index and the text it points into into entries for an ImportSink, plus one
 * description of the source. ReadDictd finds both files from whichever path was given, loads them
 * and lets a DictdReader walk the index line by line. For each line the numbers are decoded and
 * checked against the text's size before the article is read; the article then either fills a
 * field of the description or passes through DictdArticleReader to the sink. The first bad line or
 * failed read ends the walk with its error, and then the sink gets no description.
 */
#include "import/dictd_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>

#include "files/file_system_common.h"
#include "import/article_data.h"
#include "import/dictd_article.h"
#include "import/line_collector.h"
#include "import/source_data.h"
#include "import/source_language.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

constexpr std::string_view kInfoPrefixes[] = {"00-database-", "00database"};

// The digits are one number in base 64, most significant first, not packed bytes, so "=" padding
// is refused. "Bk" is 1 * 64 + 36 = 100. Ten digits carry 60 bits and always fit; an eleventh
// could overflow.
std::optional<std::uint64_t> DecodeBase64Number(std::string_view digits) {
    if (digits.empty() || digits.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char digit : digits) {
        int sextet = -1;
        if (digit >= 'A' && digit <= 'Z') {
            sextet = digit - 'A';
        } else if (digit >= 'a' && digit <= 'z') {
            sextet = digit - 'a' + 26;
        } else if (digit >= '0' && digit <= '9') {
            sextet = digit - '0' + 52;
        } else if (digit == '+') {
            sextet = 62;
        } else if (digit == '/') {
            sextet = 63;
        } else {
            return std::nullopt;
        }
        value = value * 64 + static_cast<std::uint64_t>(sextet);
    }
    return value;
}

// At most five fields, which is one more than a valid line has; the count says how many.
std::size_t SplitTabs(std::string_view line, std::array<std::string_view, 5>& fields) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (count < fields.size()) {
        const std::size_t tab = line.find('\t', start);
        // Without a further TAB, tab is npos and the length is huge; substr cuts it to the rest of
        // the line.
        fields[count++] = line.substr(start, tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    return count;
}

// What follows the prefix: "00-database-short" and "00databaseshort" both give "short". Nothing
// for an ordinary headword.
std::optional<std::string_view> InfoKey(std::string_view headword) {
    for (const std::string_view prefix : kInfoPrefixes) {
        if (headword.starts_with(prefix)) {
            return headword.substr(prefix.size());
        }
    }
    return std::nullopt;
}

// The text of a "00-database-" article without the key line that dictfmt puts first.
std::u16string InfoText(std::string_view headword, std::string_view article) {
    if (article.starts_with(headword) &&
        (article.size() == headword.size() || article[headword.size()] == '\n')) {
        // An article that is the key alone has no LF to drop, and the min keeps the prefix within
        // its size.
        article.remove_prefix(std::min(article.size(), headword.size() + 1));
    }
    return OneLine(Utf8ToUtf16(article));
}

// Serves one source: info_ gathers over the whole walk, so a second Read would start from the
// first one's description.
class DictdReader {
public:
    DictdReader(std::filesystem::path indexFile, std::filesystem::path dataFile, ImportSink& sink)
        : indexFile_(std::move(indexFile)), dataFile_(std::move(dataFile)), sink_(sink) {}

    ImportStatus Read(std::string_view index, ArticleData& data) {
        // An estimate: blank lines and info records are counted, a last line without LF is not.
        sink_.Expect(static_cast<std::size_t>(std::count(index.begin(), index.end(), '\n')));
        std::size_t lineNumber = 0;
        // A full sink ends the walk early but not as an error: the description is still handed
        // over below.
        for (std::size_t start = 0; start < index.size() && !sink_.Full();) {
            std::size_t end = index.find('\n', start);
            if (end == std::string_view::npos) {
                end = index.size();
            }
            ++lineNumber;
            std::string_view line = index.substr(start, end - start);
            start = end + 1;
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            // Skipped after being counted, so that the line numbers in errors match the file.
            if (line.empty()) {
                continue;
            }
            if (ImportStatus error = ReadIndexLine(line, lineNumber, data)) {
                return error;
            }
        }
        // The title is known only once the walk is over, and it is consulted only when the file
        // name gave no morphology.
        if (info_.morphology.empty()) {
            info_.morphology = MorphologyForLanguagePair(info_.title);
        }
        sink_.Describe(info_);
        return std::nullopt;
    }

    // To be called before Read, which fills in only an empty morphology.
    void SetMorphologyFromName(std::string morphology) { info_.morphology = std::move(morphology); }

private:
    ImportStatus ReadIndexLine(std::string_view line, std::size_t lineNumber, ArticleData& data) {
        std::array<std::string_view, 5> fields;
        const std::size_t count = SplitTabs(line, fields);
        // A count of five stands for five or more fields, as SplitTabs stops there.
        if (count < 3 || count > 4 || fields[0].empty()) {
            return LineError(indexFile_, lineNumber,
                             "expected a headword, an offset and a length separated by TABs");
        }
        const auto offset = DecodeBase64Number(fields[1]);
        const auto length = DecodeBase64Number(fields[2]);
        if (!offset || !length) {
            return LineError(indexFile_, lineNumber, "the offset or length is not base64");
        }
        // The first test keeps the subtraction from wrapping. With 100 bytes, offset 90 and length
        // 20 fail as 20 > 10, while offset 100 and length 0 pass.
        if (*offset > data.Size() || *length > data.Size() - *offset) {
            return LineError(indexFile_, lineNumber,
                             "the article lies past the end of " + DisplayPath(dataFile_) + " (" +
                                 std::to_string(data.Size()) + " bytes): the data is truncated");
        }
        const std::string_view headword = count == 4 ? fields[3] : fields[0];
        auto read = data.Read(*offset, *length);
        if (auto* error = std::get_if<ImportError>(&read)) {
            return *error;
        }
        const std::string_view article = std::get<std::string_view>(read);
        // The key is sought in the first field even when a fourth gives another spelling of the
        // headword.
        if (const auto key = InfoKey(fields[0])) {
            Describe(*key, headword, article);
            return std::nullopt;
        }
        Utf8ToUtf16(headword, headword_);
        ImportEntry& entry = articles_.Entry(headword_, article);
        // The entry has its own copy of the text by now, so the view can go before the sink takes
        // the lines; article must not be used after this.
        data.EndRead();
        sink_.AddOwned(std::move(entry));
        return std::nullopt;
    }

    // Other keys are ignored, and a key that comes again replaces the earlier text.
    void Describe(std::string_view key, std::string_view headword, std::string_view article) {
        if (key == "short") {
            info_.title = InfoText(headword, article);
        } else if (key == "url") {
            info_.source = InfoText(headword, article);
        } else if (key == "info") {
            info_.description = InfoText(headword, article);
        }
    }

    std::filesystem::path indexFile_;
    std::filesystem::path dataFile_;
    ImportSink& sink_;
    SourceInfo info_;
    // Reused from article to article.
    std::u16string headword_;
    DictdArticleReader articles_;
};

}  // namespace

// Takes off one extension at most, the first in the list that matches, in any ASCII case:
// "Foo.DICT.DZ" gives "Foo". A path with none of them is taken to be the stem already.
std::filesystem::path SourceStem(const std::filesystem::path& source,
                                 std::initializer_list<std::u16string_view> extensions) {
    const std::u16string text = source.u16string();
    for (const std::u16string_view extension : extensions) {
        if (EndsWithIgnoringAsciiCase(text, extension)) {
            return std::filesystem::path(text.substr(0, text.size() - extension.size()));
        }
    }
    return source;
}

ImportStatus ReadDictd(const std::filesystem::path& source, FileSystem& fileSystem,
                       ImportSink& sink) {
    const std::filesystem::path stem = SourceStem(source, {u".index", u".dict.dz", u".dict"});
    std::filesystem::path indexFile = stem;
    // Appended rather than replaced, so that a stem with a dot of its own stays whole: "a.b"
    // becomes "a.b.index".
    indexFile += ".index";
    std::filesystem::path dataFile = stem;
    dataFile += ".dict.dz";
    std::error_code ignored;
    // The compressed file wins when both exist. A check that fails counts as absent instead of
    // throwing, and ".dict" is tried.
    if (!std::filesystem::exists(dataFile, ignored)) {
        dataFile = stem;
        dataFile += ".dict";
    }
    auto index = SourceData::Load(indexFile, fileSystem, sink.TextLimit());
    if (auto* error = std::get_if<ImportError>(&index)) {
        return *error;
    }
    auto data = ArticleData::Open(dataFile, fileSystem, sink.TextLimit());
    if (auto* error = std::get_if<ImportError>(&data)) {
        return *error;
    }
    DictdReader reader(indexFile, dataFile, sink);
    // Only the last path component is used, so folder names cannot pass for a language pair.
    reader.SetMorphologyFromName(MorphologyForLanguagePair(stem.filename().u16string()));
    return reader.Read(std::get<SourceData>(index).Bytes(), std::get<ArticleData>(data));
}

}  // namespace vokabix
