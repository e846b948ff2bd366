#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "morphology/headword_finder.h"
#include "words/word_candidate.h"

namespace vokabix {

// A rule set derives base forms of a lower-cased candidate and tests each with
// Find on the same dictionary; the first form found is the result.
class MorphologyRules {
public:
    explicit MorphologyRules(std::u16string name) : name_(std::move(name)) {}
    virtual ~MorphologyRules() = default;
    MorphologyRules(const MorphologyRules&) = delete;
    MorphologyRules& operator=(const MorphologyRules&) = delete;

    virtual const DictEntry* findBaseForm(const HeadwordFinder* dictionary,
                                          const WordCandidate& candidate) const = 0;

    const std::u16string& name() const { return name_; }

private:
    std::u16string name_;
};

// How the configuration reader turns a "morphology=" value into a rule set.
class MorphologyCatalog {
public:
    // The rule set whose name equals the given one ignoring case, or none.
    virtual const MorphologyRules* findByName(std::u16string_view name) const = 0;

protected:
    ~MorphologyCatalog() = default;
};

}  // namespace vokabix
