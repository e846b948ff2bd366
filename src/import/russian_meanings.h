#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// One Russian meaning of a translation line, and where it stands there.
struct RussianMeaning {
    std::u16string text;
    // After an example or idiom of the line: it translates that, not the headword.
    bool example = false;
    // Under a usage or field label ("разг.", "воен.") of its piece.
    bool marked = false;

    friend bool operator==(const RussianMeaning&, const RussianMeaning&) = default;
};

// The Russian meanings of one translation line of an English→Russian dictionary: sense
// numbers, labels ("_разг.", "разг.", "pron. pers"), parenthesised, bracketed and braced
// parts and cross references ("см. ...", "p. от go") are removed; what is left is cut at
// ";" and "," (not at the comma of a relative clause, "тот, кто ...");
// pieces that hold Latin letters (usage examples) or more than three words are no
// meanings.
std::vector<RussianMeaning> RussianMeanings(std::u16string_view line);

// The senses of an article: a line that begins with no sense number, label or
// transcription continues a long line before it, which the source had wrapped.
std::vector<std::u16string> SenseLines(const std::vector<std::u16string_view>& lines);

// "а)", "б)": the parts of a sense, or of a phrase the sense before ended with.
bool StartsWithLetterMarker(std::u16string_view line);

// Whether the line ends with an English phrase ("...; be in"), which the lettered lines
// after it translate.
bool EndsWithPhrase(std::u16string_view line);

}  // namespace vokabix
