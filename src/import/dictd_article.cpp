#include "import/dictd_article.h"

#include "import/line_collector.h"
#include "text/case_map.h"
#include "text/char_class.h"
#include "text/unit_search.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

void Fold(std::u16string_view text, std::u16string& folded) {
    folded.clear();
    for (const char16_t unit : text) {
        if (IsLetterOrDigit(unit)) {
            folded.push_back(LowerUnit(unit));
        }
    }
}

// Length of the front of the line that spells the headword, ending at a word boundary;
// zero when the line does not start with it.
// wanted: the index's headword folded.
std::size_t HeadwordLength(std::u16string_view line, std::u16string_view wanted) {
    // With wanted "icecream", the line "ice-cream [n]" gives 9: the hyphen is passed over, and a
    // space follows the "m". With wanted "ice", the line "iceberg" gives 0, since the "b" comes
    // when the headword is already used up.
    std::size_t matched = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (IsLetterOrDigit(line[i])) {
            if (matched == wanted.size() || wanted[matched] != LowerUnit(line[i])) {
                return 0;
            }
            ++matched;
        }
        const bool atEnd = i + 1 == line.size();
        if (matched == wanted.size() && (atEnd || IsImportSpace(line[i + 1]))) {
            return i + 1;
        }
    }
    return 0;
}

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

bool IsRoman(char16_t unit) {
    return unit == u'I' || unit == u'V' || unit == u'X';
}

// "1)", "12.", "а)", "_II": the start of a numbered sense, a sub-sense or a homonym.
bool StartsWithSenseMarker(std::u16string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        ++digits;
    }
    if (digits > 0) {
        // A leading number decides at once: "12." is a marker, "1920 was" is not.
        return digits < text.size() && (text[digits] == u')' || text[digits] == u'.');
    }
    if (text.size() >= 2 && text[1] == u')' && IsLetterOrDigit(text[0])) {
        return true;
    }
    std::size_t roman = text.starts_with(u'_') ? 1 : 0;
    const std::size_t first = roman;
    while (roman < text.size() && IsRoman(text[roman])) {
        ++roman;
    }
    // "_II" passes; "_Italian" fails, because a letter follows the "I"; "II" without the mark
    // fails as well.
    return first == 1 && roman > first && (roman == text.size() || !IsLetterOrDigit(text[roman]));
}

// The next line of the UTF-8 text from start, without its CR; start moves past its LF.
std::string_view NextLine(std::string_view text, std::size_t& start) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
        end = text.size();
    }
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    start = end + 1;
    return line;
}

std::size_t IndentOf(std::u16string_view line) {
    std::size_t indent = 0;
    while (indent < line.size() && (line[indent] == u' ' || line[indent] == u'\t')) {
        ++indent;
    }
    return indent;
}

class WrappedBody {
public:
    explicit WrappedBody(LineCollector& collector) : collector_(collector) {}

    void Add(std::u16string_view line) {
        const std::size_t indent = IndentOf(line);
        const std::u16string_view text = line.substr(indent);
        if (!HasText(text)) {
            collector_.EndLine();
            open_ = false;
            return;
        }
        if (!open_ || indent != indent_ || StartsWithSenseMarker(text)) {
            collector_.EndLine();
        } else if (!endsInHyphen_) {
            collector_.Append(u' ');
        }
        const std::u16string_view trimmed = text.substr(0, text.find_last_not_of(u" \t") + 1);
        // A hyphen after a letter or digit joins without a space, so "well-" and "known" give
        // "well-known"; a dash set apart from the word before it keeps the space.
        endsInHyphen_ = trimmed.size() >= 2 && trimmed.back() == u'-' &&
                        IsLetterOrDigit(trimmed[trimmed.size() - 2]);
        AppendWithoutLabelMarks(trimmed);
        open_ = true;
        indent_ = indent;
    }

private:
    // Mueller's dictionary marks labels and homonym numbers with a leading "_" ("_разг.",
    // "_II"), its form of italics.
    // The text between the marks goes in whole.
    void AppendWithoutLabelMarks(std::u16string_view text) {
        std::size_t from = 0;
        for (std::size_t i = FindUnit(text, u'_'); i != std::u16string_view::npos;
             i = FindUnit(text, u'_', i + 1)) {
            // An underscore inside a word, as in "a_b", is no mark and stays in the text.
            const bool startsWord = i == 0 || !IsLetterOrDigit(text[i - 1]);
            if (startsWord && i + 1 < text.size() && IsLetterOrDigit(text[i + 1])) {
                collector_.Append(text.substr(from, i - from));
                from = i + 1;
            }
        }
        collector_.Append(text.substr(from));
    }

    LineCollector& collector_;
    bool open_ = false;
    bool endsInHyphen_ = false;
    std::size_t indent_ = 0;
};

}  // namespace

// The article is widened a line at a time: a whole article in UTF-16 would take twice
// its text again, beside the lines it becomes.
ImportEntry& DictdArticleReader::Entry(std::u16string_view indexHeadword,
                                       std::string_view article) {
    entry_.headword.assign(indexHeadword);
    // The lines take no more units than the article has bytes, and a TAB: their buffer is
    // made once, with room for the headword and "=" that a sink may put in front.
    collector_.Reserve(article.size() + indexHeadword.size() + 2);
    std::size_t start = 0;
    Utf8ToUtf16(NextLine(article, start), line_);
    while (start <= article.size() && !HasText(line_)) {
        Utf8ToUtf16(NextLine(article, start), line_);
    }
    WrappedBody body(collector_);
    if (HasText(line_)) {
        std::u16string_view line = line_;
        if (IndentOf(line) == 0) {
            Fold(indexHeadword, folded_);
            line.remove_prefix(HeadwordLength(line, folded_));
        }
        body.Add(line);
        while (start <= article.size()) {
            Utf8ToUtf16(NextLine(article, start), line_);
            body.Add(line_);
        }
    }
    collector_.TakeInto(entry_.lines);
    return entry_;
}

}  // namespace vokabix
