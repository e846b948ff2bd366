#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/english_commonness.h"
#include "import/import_entry.h"

namespace vokabix {

class MorphologyRules;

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
// parts and cross references ("см. ...") are removed; what is left is cut at ";" and ",";
// pieces that hold Latin letters (usage examples) or more than three words are no
// meanings.
std::vector<RussianMeaning> RussianMeanings(std::u16string_view line);

// The senses of an article: a line that begins with no sense number, label or
// transcription continues a long line before it, which the source had wrapped.
std::vector<std::u16string> SenseLines(const std::vector<std::u16string_view>& lines);

// Builds a Russian→English dictionary: every Russian meaning becomes a headword whose lines
// are the English headwords it was found under, the most central and common first.
class ReverseBuilder {
public:
    // russianRules, when given, merge a headword that is a form of another into it.
    ReverseBuilder(const EnglishCommonness& commonness, const MorphologyRules* russianRules)
        : commonness_(commonness), rules_(russianRules) {}

    void AddSourceEntry(std::u16string_view englishHeadword,
                        const std::vector<std::u16string_view>& lines);
    // The reversed entries in the order their headwords first appeared: on the first line
    // the few best English words, the others on the second.
    void EmitTo(ImportSink& sink) const;

private:
    struct Source {
        std::u16string english;
        std::uint8_t rank;        // 0 the first word of a first sense; higher is less central
        std::uint8_t senses = 0;  // how many senses of the English article hold the word
    };
    struct Reversed {
        std::u16string headword;
        std::vector<Source> sources;
    };

    static void AddSource(Reversed& entry, std::u16string_view english, std::uint8_t rank,
                          bool sense);
    static std::uint8_t BestRank(const Reversed& entry);
    std::vector<std::size_t> LemmaTargets() const;
    std::vector<std::u16string> Lines(const Reversed& entry) const;

    const EnglishCommonness& commonness_;
    const MorphologyRules* rules_;
    std::vector<Reversed> entries_;
    std::unordered_map<std::u16string, std::size_t> byHeadword_;
};

}  // namespace vokabix
