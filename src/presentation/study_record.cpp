/*
 * Turns study entries into text and back, and cuts the texts that go into them. ParseStudyRecord
 * reads the tab-separated line that FormatStudyRecord writes, which works because escaping leaves
 * no raw tab or line break inside a field. SentenceAround and FirstTranslationLine pick a passage
 * and tidy it through CollapsedSpaces; AnkiNotes writes entries as an import file. The functions
 * keep no state between calls.
 */
#include "presentation/study_record.h"

#include <algorithm>
#include <array>

#include "text/utf8.h"

namespace vokabix {
namespace {

constexpr std::size_t kFieldCount = 6;
constexpr std::u16string_view kEllipsis = u"\u2026";

// Escapes byte by byte, which works because UTF-8 encodes non-ASCII characters in bytes of 0x80
// and above, so none of them can match a case.
void AppendEscaped(std::string& out, std::u16string_view field) {
    for (const char c : Utf16ToUtf8(field)) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> Unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // Steps to the character after the backslash; a backslash at the end of the field has
        // none, and the field is rejected.
        if (++i == field.size()) {
            return std::nullopt;
        }
        switch (field[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0' || c == u'\f' ||
           c == u'\v';
}

bool EndsSentence(char16_t c) {
    return c == u'.' || c == u'!' || c == u'?' || c == u'\u2026';
}

// A terminator counts only when followed by white space or the end: "e.g" and "3.5" do not
// end a sentence.
bool EndsSentenceAt(std::u16string_view text, std::size_t i) {
    return EndsSentence(text[i]) && (i + 1 == text.size() || IsSpace(text[i + 1]));
}

std::u16string CollapsedSpaces(std::u16string_view text) {
    std::u16string out;
    bool space = false;
    for (const char16_t c : text) {
        if (IsSpace(c)) {
            // A run of spaces is only remembered here and written before the next visible
            // character, so leading and trailing runs leave nothing: "  a \n b " gives "a b".
            space = !out.empty();
            continue;
        }
        if (space) {
            out += u' ';
            space = false;
        }
        out += c;
    }
    return out;
}

// A field with none of the special characters goes out bare; otherwise say "hi" becomes "say
// ""hi""".
std::string AnkiField(const std::string& field) {
    if (field.find_first_of("\t\"\r\n") == std::string::npos) {
        return field;
    }
    std::string out = "\"";
    for (const char c : field) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

}  // namespace

std::string HtmlEscaped(std::u16string_view text) {
    std::string out;
    for (const char c : Utf16ToUtf8(text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string FormatStudyRecord(const StudyEntry& entry) {
    std::string line;
    const std::array<std::u16string_view, kFieldCount - 1> fields{
        entry.headword, entry.form, entry.translation, entry.sentence, entry.program};
    for (const std::u16string_view field : fields) {
        AppendEscaped(line, field);
        line += '\t';
    }
    AppendEscaped(line, Utf8ToUtf16(entry.added));
    return line;
}

std::optional<StudyEntry> ParseStudyRecord(std::string_view line) {
    std::array<std::string, kFieldCount> fields;
    std::size_t count = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t tab = line.find('\t', from);
        const std::string_view raw =
            line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
        // Checked before the store, so that a seventh field is refused rather than written past
        // the array.
        if (count == kFieldCount) {
            return std::nullopt;
        }
        std::optional<std::string> field = Unescaped(raw);
        if (!field) {
            return std::nullopt;
        }
        fields[count++] = std::move(*field);
        if (tab == std::string_view::npos) {
            break;
        }
        from = tab + 1;
    }
    if (count != kFieldCount) {
        return std::nullopt;
    }
    // The order must match the one in FormatStudyRecord. The time stays in UTF-8.
    return StudyEntry{Utf8ToUtf16(fields[0]), Utf8ToUtf16(fields[1]), Utf8ToUtf16(fields[2]),
                      Utf8ToUtf16(fields[3]), Utf8ToUtf16(fields[4]), fields[5]};
}

std::u16string SentenceAround(const CaptureRequest& request, std::size_t maxUnits) {
    std::u16string_view text = request.text;
    // Text from the first NUL on is ignored; without one, find gives npos and substr keeps it all.
    text = text.substr(0, text.find(u'\0'));
    // Clamped so that 0 <= start <= end <= size whatever the request holds: a negative start
    // counts as 0, and an end before start becomes start.
    const std::size_t start = std::min<std::size_t>(std::max(request.start, 0), text.size());
    const std::size_t end = std::clamp<std::size_t>(std::max(request.end, 0), start, text.size());
    std::size_t first = start;
    // In "Hi. The cat sat. Bye" with "cat" marked from 8 to 11, first stops at 3, just after the
    // full stop, and last at 15; the step past the terminator makes it 16.
    while (first > 0 && !EndsSentenceAt(text, first - 1)) {
        --first;
    }
    std::size_t last = end;
    while (last < text.size() && !EndsSentenceAt(text, last)) {
        ++last;
    }
    if (last < text.size()) {
        ++last;
    }
    const std::size_t wordAt = start - first;
    std::u16string_view sentence = text.substr(first, last - first);
    if (sentence.size() > maxUnits) {
        const std::size_t half = maxUnits / 2;
        // Leaves about half the allowance before the word: with maxUnits 100 and wordAt 80 the cut
        // starts at 30. It then moves forward to the start of a word, at most to the marked one.
        const std::size_t from = wordAt > half ? wordAt - half : 0;
        std::size_t cutFrom = from;
        while (cutFrom > 0 && cutFrom < wordAt && !IsSpace(sentence[cutFrom - 1])) {
            ++cutFrom;
        }
        std::size_t cutTo = std::min(sentence.size(), cutFrom + maxUnits);
        // Moves back to a space, but not into the marked word, whose end is wordAt + (end -
        // start).
        while (cutTo < sentence.size() && cutTo > wordAt + (end - start) &&
               !IsSpace(sentence[cutTo])) {
            --cutTo;
        }
        std::u16string bounded;
        if (cutFrom > 0) {
            bounded += kEllipsis;
        }
        bounded += CollapsedSpaces(sentence.substr(cutFrom, cutTo - cutFrom));
        if (cutTo < sentence.size()) {
            bounded += kEllipsis;
        }
        return bounded;
    }
    return CollapsedSpaces(sentence);
}

std::u16string FirstTranslationLine(std::u16string_view translation) {
    std::size_t from = 0;
    while (from <= translation.size()) {
        std::size_t to = translation.find_first_of(u"\r\n", from);
        if (to == std::u16string_view::npos) {
            to = translation.size();
        }
        std::u16string line = CollapsedSpaces(translation.substr(from, to - from));
        // In a CR LF pair, the empty piece between the two characters is skipped like a blank
        // line.
        if (!line.empty()) {
            return line;
        }
        from = to + 1;
    }
    return {};
}

std::string AnkiNotes(const std::vector<StudyEntry>& entries) {
    std::string out = "#separator:tab\n#html:true\n#columns:Front\tBack\n";
    for (const StudyEntry& entry : entries) {
        // The entry's text is escaped before the tags are added: the tags must stay markup, while
        // a < in the text must not become any.
        std::string front = "<b>" + HtmlEscaped(entry.headword) + "</b>";
        if (!entry.sentence.empty()) {
            front += "<br>" + HtmlEscaped(entry.sentence);
        }
        out += AnkiField(front) + "\t" + AnkiField(HtmlEscaped(entry.translation)) + "\n";
    }
    return out;
}

}  // namespace vokabix
