/*
 * Turns entries with English headwords and Russian lines round, into Russian meanings that list
 * their English headwords. RussianMeanings clears a line of brackets, sense numbers, labels and
 * references, splits the rest at commas and semicolons, and keeps short Cyrillic pieces free of
 * Latin letters. AddSourceEntry merges these across entries, with byHeadword_ giving a meaning's
 * index in entries_. EmitTo sends what has been gathered by then, in order of first appearance, so
 * it belongs after the last AddSourceEntry.
 */
#include "import/reverse_dictionary.h"

#include <algorithm>

#include "import/line_collector.h"
#include "text/char_class.h"

namespace vokabix {
namespace {

constexpr std::size_t kMaxMeaningWords = 3;
// "бухгалт." and the like; a meaning rarely ends with a dot.
constexpr std::size_t kMaxLabelLength = 10;

bool IsCyrillic(char16_t unit) {
    return unit >= 0x0400 && unit <= 0x04FF;
}

bool IsLatin(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= 0x00C0 && unit <= 0x024F);
}

// Drops (...), [...], {...} and <...>, nested ones included.
std::u16string WithoutBrackets(std::u16string_view line) {
    // The closers still awaited, innermost last; text is copied only while there are none. A
    // closer that opens nothing is copied too, which keeps the ")" of "1)" for IsSenseMarker. A
    // bracket that is never closed drops the rest of the line.
    std::u16string out;
    std::u16string closers;
    for (const char16_t unit : line) {
        const std::size_t opener = std::u16string_view(u"([{<").find(unit);
        if (opener != std::u16string_view::npos) {
            closers.push_back(u")]}>"[opener]);
        } else if (!closers.empty() && unit == closers.back()) {
            closers.pop_back();
            // Keeps the words on either side of the brackets apart; Words takes a run of spaces as
            // one.
            out.push_back(u' ');
        } else if (closers.empty()) {
            out.push_back(unit);
        }
    }
    return out;
}

std::vector<std::u16string> Words(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t unit : text) {
        if (IsImportSpace(unit)) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // word.
                word.clear();
            }
        } else {
            word.push_back(unit);
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// "1)", "2.", "а)", "_II", "IV": numbering, not text.
bool IsSenseMarker(std::u16string_view word) {
    if (word.starts_with(u'_')) {
        word.remove_prefix(1);
    }
    // Before the mark any single letter or digit will do, as in "а)". Longer words must be all
    // digits or all I, V and X: "12." and "IV)" pass, "кот." does not.
    if (!word.empty() && (word.back() == u')' || word.back() == u'.')) {
        word.remove_suffix(1);
        if (word.size() == 1 && IsLetterOrDigit(word[0])) {
            return true;
        }
    }
    return !word.empty() &&
           (std::all_of(word.begin(), word.end(),
                        [](char16_t unit) { return unit >= u'0' && unit <= u'9'; }) ||
            std::all_of(word.begin(), word.end(), [](char16_t unit) {
                return unit == u'I' || unit == u'V' || unit == u'X';
            }));
}

// Mueller writes senses from 10 on without a space: "10)стадо".
std::size_t GluedMarkerLength(std::u16string_view word) {
    std::size_t digits = 0;
    while (digits < word.size() && word[digits] >= u'0' && word[digits] <= u'9') {
        ++digits;
    }
    // Text has to follow the bracket: "10)стадо" gives 3, while "10)" gives 0 and is left whole
    // for IsSenseMarker.
    return digits > 0 && digits + 1 < word.size() && word[digits] == u')' ? digits + 1 : 0;
}

// Mueller marks labels with "_" (an import drops the mark); a label is a short
// abbreviation with a dot.
bool IsLabel(std::u16string_view word) {
    // The length includes the dot, so ten letters and a dot are already too long for a label.
    return word.starts_with(u'_') || (word.size() <= kMaxLabelLength && word.ends_with(u'.'));
}

std::u16string Trimmed(std::u16string_view piece) {
    // Stripped at the ends only: "- кое-где!" becomes "кое-где".
    constexpr std::u16string_view kEdge = u" .:!?-\u2014\u2013\"'\u00AB\u00BB*";
    const std::size_t start = piece.find_first_not_of(kEdge);
    if (start == std::u16string_view::npos) {
        return {};
    }
    const std::size_t end = piece.find_last_not_of(kEdge);
    return std::u16string(piece.substr(start, end - start + 1));
}

// What "и т.п." leaves once its label is gone.
std::u16string WithoutDanglingConjunction(std::u16string piece) {
    for (const std::u16string_view tail :
         {std::u16string_view(u" и"), std::u16string_view(u" или")}) {
        // The space in the tail limits this to a whole word: "дом и" becomes "дом", but "змеи"
        // stays.
        if (piece.ends_with(tail)) {
            piece.resize(piece.size() - tail.size());
        }
    }
    return piece;
}

bool IsMeaning(std::u16string_view piece) {
    const bool cyrillic = std::any_of(piece.begin(), piece.end(), IsCyrillic);
    const bool latin = std::any_of(piece.begin(), piece.end(), IsLatin);
    // An empty piece fails here as well, since it has no Cyrillic letter.
    return cyrillic && !latin && Words(piece).size() <= kMaxMeaningWords;
}

void AddPieces(std::u16string_view text, std::vector<std::u16string>& meanings) {
    std::size_t start = 0;
    // Start may equal the size, after a final separator or for an empty text; that last piece is
    // empty and IsMeaning turns it down. When no separator is left, end + 1 passes the size and
    // ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(u";,", start);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        // The order matters: the conjunction is matched with one space before it at the very end,
        // which holds only once white space is collapsed and the edges are trimmed.
        std::u16string piece =
            WithoutDanglingConjunction(Trimmed(OneLine(text.substr(start, end - start))));
        if (IsMeaning(piece) &&
            std::find(meanings.begin(), meanings.end(), piece) == meanings.end()) {
            meanings.push_back(std::move(piece));
        }
        start = end + 1;
    }
}

}  // namespace

std::vector<std::u16string> RussianMeanings(std::u16string_view line) {
    std::u16string text;
    bool inReference = false;
    for (std::u16string& word : Words(WithoutBrackets(line))) {
        word.erase(0, GluedMarkerLength(word));
        const bool separator = word.ends_with(u';') || word.ends_with(u',');
        // The flag counts as 1 or 0 here, so bare loses just the final comma or semicolon, which
        // would hide the dot of a label.
        const std::u16string_view bare =
            std::u16string_view(word).substr(0, word.size() - separator);
        if (bare == u"см." || bare == u"ср.") {
            inReference = true;
        }
        if (inReference || IsSenseMarker(bare) || IsLabel(bare)) {
            // A reference runs to the end of its piece.
            inReference = inReference && !word.ends_with(u';');
            // A dropped word leaves its separator behind, so its neighbours stay separate pieces:
            // "кот, см. дом; пёс" gives "кот" and "пёс". A comma does not end the reference.
            text += separator ? u"; " : u" ";
            continue;
        }
        text += word;
        text += u' ';
    }
    std::vector<std::u16string> meanings;
    AddPieces(text, meanings);
    return meanings;
}

void ReverseBuilder::AddSourceEntry(std::u16string_view englishHeadword,
                                    const std::vector<std::u16string_view>& lines) {
    const std::u16string english(englishHeadword);
    for (const std::u16string_view line : lines) {
        for (std::u16string& meaning : RussianMeanings(line)) {
            // The size is the index a new meaning gets from the push_back below, so the map and
            // entries_ must grow together.
            const auto [found, added] = byHeadword_.try_emplace(meaning, entries_.size());
            if (added) {
                entries_.push_back({std::move(meaning), {}});
            }
            std::vector<std::u16string>& sources = entries_[found->second].english;
            // A headword that gives the same meaning on several lines is listed once.
            if (std::find(sources.begin(), sources.end(), english) == sources.end()) {
                sources.push_back(english);
            }
        }
    }
}

void ReverseBuilder::EmitTo(ImportSink& sink) const {
    for (const Reversed& entry : entries_) {
        sink.Add({entry.headword, entry.english});
    }
}

}  // namespace vokabix
