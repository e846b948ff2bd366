#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/capture_request.h"

namespace vokabix {

// A word the reader kept from a tip, with where it was met.
struct StudyEntry {
    std::u16string headword;
    // The form the rules or a spelling variant led to the headword from: the word or phrase
    // as met in the text, or the lemma or spelling a variant step looked up.
    std::u16string form;
    std::u16string translation;
    std::u16string sentence;
    std::u16string program;
    // "YYYY-MM-DD HH:MM", local time.
    std::string added;

    friend bool operator==(const StudyEntry&, const StudyEntry&) = default;
};

// One line of the list file, in UTF-8 without its line end: the six fields in the order
// above, separated by tabs; backslash, tab, CR and LF inside a field written as \\, \t, \r, \n.
std::string FormatStudyRecord(const StudyEntry& entry);
// None for a line that does not hold six fields or has an unknown escape.
std::optional<StudyEntry> ParseStudyRecord(std::string_view line);

// The sentence of the text that holds the marked word: from the end of the sentence before
// to the end of its own, runs of white space as one space, at most maxUnits long around the
// word (cut at spaces, the cuts shown as "…").
std::u16string SentenceAround(const CaptureRequest& request, std::size_t maxUnits);

// The first non-empty line of a translation, trimmed.
std::u16string FirstTranslationLine(std::u16string_view translation);

// Notes for Anki's text import: a header naming the separator and the two columns, then a
// line per entry. Front: the headword in bold over the sentence; back: the translation.
// Text is HTML-escaped; a field with a tab, quote or line break is quoted, quotes doubled.
std::string AnkiNotes(const std::vector<StudyEntry>& entries);

// text in UTF-8 with &, < and > as character references, to be shown as markup.
std::string HtmlEscaped(std::u16string_view text);

}  // namespace vokabix
