/*
 * Reads a DSL dictionary line by line and hands its articles to the sink. Each line first loses
 * its comments; then its first character decides: an indented line belongs to the article, any
 * other is a header or a heading. Headings pile up until the first article line, and the article
 * is handed over when the next heading or the end of the file arrives. A subentry begun by "@"
 * gathers its lines apart from the main article and goes to the sink before it.
 */
#include "import/dsl_reader.h"

#include <string>
#include <variant>
#include <vector>

#include "import/dsl_markup.h"
#include "import/line_collector.h"
#include "import/source_data.h"
#include "import/source_language.h"
#include "import/text_decoding.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

bool StartsIndented(std::u16string_view line) {
    return !line.empty() && (line[0] == u' ' || line[0] == u'\t');
}

// The line must begin with the key. The value runs from the first quote to the last, so quotes
// inside it survive: "Big "A" Book" gives Big "A" Book. With fewer than two quotes the whole rest
// is taken.
std::u16string HeaderValue(std::u16string_view line, std::u16string_view key) {
    std::u16string_view value = line.substr(key.size());
    const std::size_t open = value.find(u'"');
    const std::size_t close = value.rfind(u'"');
    if (open != std::u16string_view::npos && close > open) {
        value = value.substr(open + 1, close - open - 1);
    }
    return OneLine(value);
}

class DslReader {
public:
    DslReader(const std::filesystem::path& file, ImportSink& sink) : file_(file), sink_(sink) {}

    ImportStatus Read(LineReader& reader) {
        std::u16string raw;
        while (reader.Next(raw)) {
            StripComments(raw, reader.LineNumber());
            if (ImportStatus error = ReadLine(reader.LineNumber())) {
                return error;
            }
            // A full sink ends the reading without an error; the article in hand is not handed
            // over and Describe is not called.
            if (sink_.Full()) {
                return std::nullopt;
            }
        }
        // Tested before the missing article, because an unclosed comment swallows the lines after
        // it and may be why the article is missing.
        if (inComment_) {
            return LineError(file_, commentLine_, "the comment \"{{\" is never closed");
        }
        if (!headings_.empty() && !hasBody_) {
            return LineError(file_, headingLine_,
                             "the file ends after a headword, without its article (truncated?)");
        }
        // No heading follows the last article to close it, so it is handed over here.
        Flush();
        sink_.Describe(info_);
        return std::nullopt;
    }

private:
    void StripComments(std::u16string_view raw, std::size_t lineNumber) {
        line_.clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // inComment_ outlives the call, so a comment may span lines. A backslash just before
            // the braces keeps them as text, and comments do not nest: the first "}}" closes.
            // "a{{b}}c" leaves "ac", the extra ++i stepping over each second brace.
            if (!inComment_ && raw.substr(i).starts_with(u"{{") &&
                (i == 0 || raw[i - 1] != u'\\')) {
                inComment_ = true;
                commentLine_ = lineNumber;
                ++i;
            } else if (inComment_ && raw.substr(i).starts_with(u"}}")) {
                inComment_ = false;
                ++i;
            } else if (!inComment_) {
                line_.push_back(raw[i]);
            }
        }
    }

    ImportStatus ReadLine(std::size_t lineNumber) {
        // Blank lines, and those that held only a comment, are dropped without ending the article.
        if (OneLine(line_).empty()) {
            return std::nullopt;
        }
        if (!StartsIndented(line_)) {
            // Holds only before the first heading: from then on headings_ is never empty here, and
            // a line starting with "#" is a heading like the others.
            if (headings_.empty() && !hasBody_ && line_.starts_with(u'#')) {
                ReadHeader();
                return std::nullopt;
            }
            // A heading after article text starts a new article; one straight after another
            // heading shares the article to come.
            if (hasBody_) {
                Flush();
            }
            if (headings_.empty()) {
                headingLine_ = lineNumber;
            }
            headings_.push_back(line_);
            return std::nullopt;
        }
        if (headings_.empty()) {
            return LineError(file_, lineNumber, "article text before any headword");
        }
        ReadBodyLine();
        return std::nullopt;
    }

    void ReadHeader() {
        if (line_.starts_with(u"#NAME")) {
            info_.title = HeaderValue(line_, u"#NAME");
        } else if (line_.starts_with(u"#INDEX_LANGUAGE")) {
            info_.morphology = MorphologyForLanguage(HeaderValue(line_, u"#INDEX_LANGUAGE"));
        }
    }

    // The article's lines go to their collector as they come, so that a long article is
    // held once, as lines.
    void ReadBodyLine() {
        // The headings are expanded at the first article line, when no more can join them, and
        // before "~" needs a headword.
        if (!hasBody_) {
            hasBody_ = true;
            for (const std::u16string& heading : headings_) {
                for (std::u16string& headword : DslHeadwords(heading)) {
                    headwords_.push_back(std::move(headword));
                }
            }
        }
        const std::size_t start = line_.find_first_not_of(u" \t");
        // The subentry before this one is handed over first, since its lines and headwords are
        // about to be replaced. If the new heading yields no headwords, the lines after it go to
        // the main article.
        if (line_[start] == u'@') {
            AddSubentry();
            subHeadwords_ = DslHeadwords(std::u16string_view(line_).substr(start + 1));
            return;
        }
        const std::u16string_view shown =
            headwords_.empty() ? std::u16string_view() : std::u16string_view(headwords_.front());
        // Inside a subentry "~" stands for the subentry's first headword, elsewhere for the
        // article's first.
        const std::u16string_view tilde =
            subHeadwords_.empty() ? shown : std::u16string_view(subHeadwords_.front());
        AppendDslBodyLine(line_, tilde, subHeadwords_.empty() ? main_ : sub_);
    }

    void Flush() {
        // Must come before main_ is taken, as both use entry_.lines.
        AddSubentry();
        main_.TakeInto(entry_.lines);
        AddUnderEach(sink_, entry_, headwords_);
        headings_.clear();
        headwords_.clear();
        hasBody_ = false;
    }

    // Also called when no subentry is open; subHeadwords_ is then empty and gives nothing to add
    // under.
    void AddSubentry() {
        sub_.TakeInto(entry_.lines);
        AddUnderEach(sink_, entry_, subHeadwords_);
        subHeadwords_.clear();
    }

    std::filesystem::path file_;
    ImportSink& sink_;
    SourceInfo info_;
    std::u16string line_;
    std::vector<std::u16string> headings_;
    // Once the article has begun: the headwords of its headings, the lines of its main part
    // and of the subentry begun by "@", and the entry handed to the sink, one for all.
    bool hasBody_ = false;
    std::vector<std::u16string> headwords_;
    LineCollector main_;
    LineCollector sub_;
    std::vector<std::u16string> subHeadwords_;
    ImportEntry entry_;
    // The first of the piled-up headings, for the error about a missing article.
    std::size_t headingLine_ = 0;
    bool inComment_ = false;
    std::size_t commentLine_ = 0;
};

}  // namespace

ImportStatus ReadDsl(const std::filesystem::path& source, FileSystem& fileSystem,
                     ImportSink& sink) {
    auto loaded = SourceData::Load(source, fileSystem, sink.TextLimit());
    if (auto* error = std::get_if<ImportError>(&loaded)) {
        return *error;
    }
    const std::string_view bytes = std::get<SourceData>(loaded).Bytes();
    const DetectedEncoding detected = DetectEncoding(bytes);
    // Every UTF-16 unit takes two bytes, so an odd size means a cut file: with 7 bytes the error
    // points at offset 6.
    if (detected.encoding == TextEncoding::Utf16Le && bytes.size() % 2 != 0) {
        return ByteError(source, bytes.size() - 1,
                         "UTF-16 text ends in half a character (truncated)");
    }
    // The byte-order mark is cut off here, or it would stand before the first line and hide its
    // "#". The reader works on a view, so loaded must live until Read returns.
    LineReader reader(bytes.substr(detected.markSize), detected.encoding);
    return DslReader(source, sink).Read(reader);
}

}  // namespace vokabix
