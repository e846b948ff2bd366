#pragma once

#include "morphology/ending_trie.h"
#include "morphology/morphology_rules.h"

namespace vokabix {

// Replaces the word's ending from the built-in table: longest known ending first,
// then ever shorter ones, each with its replacements in the table's order.
class RussianRules final : public MorphologyRules {
public:
    RussianRules();

    const DictEntry* findBaseForm(const HeadwordFinder* dictionary,
                                  const WordCandidate& candidate) const override;
    // The longest ending the table knows; none for what findBaseForm leaves alone.
    std::size_t ChangingTail(const WordCandidate& candidate) const override;

private:
    EndingTrie endings_;
};

}  // namespace vokabix
