#pragma once

#include "morphology/morphology_rules.h"

namespace vokabix {

// Strips and repairs English inflection suffixes (-s, -ed, -er, -est, -ing) of one
// word of the candidate at a time, looking the whole text up after every step.
class EnglishRules final : public MorphologyRules {
public:
    EnglishRules() : MorphologyRules(u"English") {}

    const DictEntry* findBaseForm(const HeadwordFinder* dictionary,
                                  const WordCandidate& candidate) const override;
};

}  // namespace vokabix
