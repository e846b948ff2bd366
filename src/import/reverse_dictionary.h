#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/import_entry.h"

namespace vokabix {

// The Russian meanings of one translation line of an English→Russian dictionary: sense
// numbers, labels ("_разг.", "разг."), parenthesised, bracketed and braced parts and
// cross references ("см. ...") are removed; what is left is cut at ";" and ","; pieces that
// hold Latin letters (usage examples) or more than three words are no meanings.
std::vector<std::u16string> RussianMeanings(std::u16string_view line);

// Builds a Russian→English dictionary: every Russian meaning becomes a headword whose lines
// are the English headwords it was found under, in the order they came.
class ReverseBuilder {
public:
    void AddSourceEntry(std::u16string_view englishHeadword,
                        const std::vector<std::u16string_view>& lines);
    // The reversed entries in the order their headwords first appeared.
    void EmitTo(ImportSink& sink) const;

private:
    struct Reversed {
        std::u16string headword;
        std::vector<std::u16string> english;
    };

    std::vector<Reversed> entries_;
    std::unordered_map<std::u16string, std::size_t> byHeadword_;
};

}  // namespace vokabix
