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
