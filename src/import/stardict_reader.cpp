/*
 * Imports a StarDict dictionary by walking its index and handing the sink an entry for each
 * record. The order in Read matters: the .ifo gives the offset width, field types and expected
 * count, the article data must be open before the index is walked, and synonyms come last because
 * they refer to index entries by number. ranges_ carries each article's place from ReadIdx to
 * ReadSyn, and both build entries through AddArticle. A full sink ends either walk without an
 * error.
 */
#include "import/stardict_reader.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "import/article_data.h"
#include "import/dictd_reader.h"
#include "import/line_collector.h"
#include "import/markup_lines.h"
#include "import/source_data.h"
#include "import/source_language.h"
#include "import/stardict_article.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

constexpr std::string_view kIfoMagic = "StarDict's dict ifo file";

// Where an article lies in the article data, in bytes. The size is 32 bits even when offsets are
// 64.
struct ArticleRange {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
};

std::filesystem::path WithSuffix(const std::filesystem::path& stem, std::string_view suffix) {
    std::filesystem::path path = stem;
    path += std::string(suffix);
    return path;
}

// The order of the suffixes is the order of preference. When none exists the first is returned,
// which leaves the failure to the code that opens it. The list must not be empty.
std::filesystem::path FirstExisting(const std::filesystem::path& stem,
                                    std::initializer_list<std::string_view> suffixes) {
    std::error_code ignored;
    for (const std::string_view suffix : suffixes) {
        if (std::filesystem::exists(WithSuffix(stem, suffix), ignored)) {
            return WithSuffix(stem, suffix);
        }
    }
    return WithSuffix(stem, *suffixes.begin());
}

// Takes up to eight bytes; with more, the leading ones would be shifted out. The bytes 00 00 01 02
// give 258.
std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) {
        value = (value << 8) | static_cast<unsigned char>(byte);
    }
    return value;
}

// The whole text must be digits: "12" gives 12, while "", "12 ", "-1" and a value beyond 64 bits
// give nothing.
std::optional<std::uint64_t> Number(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Used for one import: the constructor settles the file names and Read runs once, filling the
// members as it goes.
class StardictReader {
public:
    StardictReader(const std::filesystem::path& stem, FileSystem& fileSystem, ImportSink& sink)
        : stem_(stem),
          ifoFile_(WithSuffix(stem, ".ifo")),
          idxFile_(FirstExisting(stem, {".idx", ".idx.gz"})),
          dictFile_(FirstExisting(stem, {".dict.dz", ".dict"})),
          synFile_(WithSuffix(stem, ".syn")),
          fileSystem_(fileSystem),
          sink_(sink) {}

    ImportStatus Read() {
        if (ImportStatus error = ReadIfo()) {
            return error;
        }
        auto idx = SourceData::Load(idxFile_, fileSystem_, sink_.TextLimit());
        if (auto* error = std::get_if<ImportError>(&idx)) {
            return *error;
        }
        auto dict = ArticleData::Open(dictFile_, fileSystem_, sink_.TextLimit());
        if (auto* error = std::get_if<ImportError>(&dict)) {
            return *error;
        }
        // ReadIdx and AddArticle dereference dict_, so it must be set before either runs.
        dict_.emplace(std::move(std::get<ArticleData>(dict)));
        if (ImportStatus error = ReadIdx(std::get<SourceData>(idx).Bytes())) {
            return error;
        }
        std::error_code ignored;
        // A missing .syn is skipped, but one that exists and can't be loaded or parsed fails the
        // import.
        if (std::filesystem::exists(synFile_, ignored)) {
            auto syn = SourceData::Load(synFile_, fileSystem_, sink_.TextLimit());
            if (auto* error = std::get_if<ImportError>(&syn)) {
                return *error;
            }
            if (ImportStatus error = ReadSyn(std::get<SourceData>(syn).Bytes())) {
                return error;
            }
        }
        sink_.Describe(Info());
        return std::nullopt;
    }

private:
    ImportStatus ReadIfo() {
        auto ifo = SourceData::Load(ifoFile_, fileSystem_, sink_.TextLimit());
        if (auto* error = std::get_if<ImportError>(&ifo)) {
            return *error;
        }
        const std::string_view text = std::get<SourceData>(ifo).Bytes();
        if (!text.starts_with(kIfoMagic)) {
            return LineError(ifoFile_, 1, "not a StarDict .ifo file");
        }
        // The line holding the magic text passes through here too, but has no equals sign and sets
        // nothing. A last line without a newline moves start past the end, which stops the loop.
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            // Only the first equals sign splits, so "description=a=b" stores "a=b". A repeated key
            // keeps its last value.
            if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
                fields_[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
            }
            start = end + 1;
        }
        // Looking up a missing key inserts an empty string, which Number rejects, so a missing and
        // a malformed count end in the same error.
        const auto count = Number(fields_["wordcount"]);
        if (!count) {
            return FileError(ifoFile_, "no valid \"wordcount=\" line");
        }
        wordCount_ = *count;
        // Any value but "64", a missing one included, means four-byte offsets.
        offsetBytes_ = fields_["idxoffsetbits"] == "64" ? 8 : 4;
        typeSequence_ = fields_["sametypesequence"];
        return std::nullopt;
    }

    // A record is the headword, a NUL, the offset and a four-byte size. With four-byte offsets
    // "cat" has its NUL at 3, and the next record starts at 3 + 1 + 4 + 4 = 12.
    ImportStatus ReadIdx(std::string_view idx) {
        for (std::size_t position = 0; position < idx.size() && !sink_.Full();) {
            const std::size_t end = idx.find('\0', position);
            // The NUL must be known to exist before the subtraction, which counts the bytes behind
            // it.
            if (end == std::string_view::npos || idx.size() - end - 1 < offsetBytes_ + 4) {
                return ByteError(idxFile_, position, "the index ends inside an entry (truncated)");
            }
            ArticleRange range{
                BigEndian(idx.substr(end + 1, offsetBytes_)),
                static_cast<std::uint32_t>(BigEndian(idx.substr(end + 1 + offsetBytes_, 4)))};
            // Written as a subtraction because offset plus size could wrap with 64-bit offsets. In
            // 100 bytes of data, offset 90 with size 10 passes and size 11 fails.
            if (range.offset > dict_->Size() || range.size > dict_->Size() - range.offset) {
                return ByteError(idxFile_, position,
                                 "the article lies past the end of " + DisplayPath(dictFile_) +
                                     " (" + std::to_string(dict_->Size()) +
                                     " bytes): the data is truncated");
            }
            if (ImportStatus error =
                    AddArticle(idx.substr(position, end - position), range, position)) {
                return error;
            }
            // Pushed for each record, even when its article gave no lines, because the place in
            // ranges_ is the number that synonyms use.
            ranges_.push_back(range);
            position = end + 1 + offsetBytes_ + 4;
        }
        // Too many entries fail as well as too few. After a stop at a full sink the count is
        // necessarily partial, so it isn't compared.
        if (ranges_.size() != wordCount_ && !sink_.Full()) {
            return FileError(idxFile_, "holds " + std::to_string(ranges_.size()) +
                                           " entries where the .ifo says " +
                                           std::to_string(wordCount_) + " (truncated index?)");
        }
        return std::nullopt;
    }

    // Reads and converts the article on each call, so a synonym gets its own lines built from its
    // target's range.
    ImportStatus AddArticle(std::string_view headword, ArticleRange range, std::size_t position) {
        ImportEntry entry{Utf8ToUtf16(headword), {}};
        auto article = dict_->Read(range.offset, range.size);
        if (auto* error = std::get_if<ImportError>(&article)) {
            return *error;
        }
        if (!StardictArticleLines(std::get<std::string_view>(article), typeSequence_,
                                  entry.lines)) {
            return ByteError(idxFile_, position,
                             "the article's fields run past its end in " + DisplayPath(dictFile_));
        }
        sink_.Add(std::move(entry));
        return std::nullopt;
    }

    // A record is the synonym, a NUL and a four-byte entry number counted from 0. "kitty" followed
    // by 00 00 00 02 takes the article of the third index entry.
    ImportStatus ReadSyn(std::string_view syn) {
        for (std::size_t position = 0; position < syn.size() && !sink_.Full();) {
            const std::size_t end = syn.find('\0', position);
            if (end == std::string_view::npos || syn.size() - end - 1 < 4) {
                return ByteError(synFile_, position,
                                 "the synonyms end inside an entry (truncated)");
            }
            const std::uint64_t target = BigEndian(syn.substr(end + 1, 4));
            if (target >= ranges_.size()) {
                return ByteError(synFile_, position,
                                 "the synonym points to entry " + std::to_string(target) + " of " +
                                     std::to_string(ranges_.size()));
            }
            if (ImportStatus error =
                    AddArticle(syn.substr(position, end - position),
                               ranges_[static_cast<std::size_t>(target)], position)) {
                return error;
            }
            // Skips the NUL and the four bytes of the entry number.
            position = end + 5;
        }
        return std::nullopt;
    }

    SourceInfo Info() {
        SourceInfo info;
        info.title = OneLine(Utf8ToUtf16(fields_["bookname"]));
        info.source = OneLine(Utf8ToUtf16(fields_["website"]));
        // The description's lines are joined into one, with a space between them.
        for (const std::u16string_view line : HtmlArticleLines(fields_["description"], false)) {
            info.description.append(info.description.empty() ? u"" : u" ").append(line);
        }
        // Three sources are tried in turn, each only when the one before gave nothing: the "lang"
        // field, a language pair in the title, then one in the file name. The title must be set by
        // now.
        info.morphology = MorphologyForLanguage(Utf8ToUtf16(fields_["lang"]));
        if (info.morphology.empty()) {
            info.morphology = MorphologyForLanguagePair(info.title);
        }
        if (info.morphology.empty()) {
            info.morphology = MorphologyForLanguagePair(stem_.filename().u16string());
        }
        return info;
    }

    std::filesystem::path stem_;
    std::filesystem::path ifoFile_;
    std::filesystem::path idxFile_;
    std::filesystem::path dictFile_;
    std::filesystem::path synFile_;
    FileSystem& fileSystem_;
    ImportSink& sink_;
    // The key and value pairs of the .ifo. Lookups by operator[] add missing keys as empty, which
    // is why Info isn't const.
    std::map<std::string, std::string> fields_;
    std::uint64_t wordCount_ = 0;
    std::size_t offsetBytes_ = 4;
    std::string typeSequence_;
    std::optional<ArticleData> dict_;
    // Indexed by entry number, in index order.
    std::vector<ArticleRange> ranges_;
};

}  // namespace

ImportStatus ReadStardict(const std::filesystem::path& source, FileSystem& fileSystem,
                          ImportSink& sink) {
    // Any of the dictionary's files leads to the same stem, from which the names of all its files
    // are then built.
    const std::filesystem::path stem =
        SourceStem(source, {u".ifo", u".idx.gz", u".idx", u".dict.dz", u".dict", u".syn"});
    return StardictReader(stem, fileSystem, sink).Read();
}

}  // namespace vokabix
