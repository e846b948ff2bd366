#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "morphology/lookup_step.h"
#include "morphology/morphology_rules.h"
#include "words/word_candidate.h"

namespace vokabix {

// What the variants need of a dictionary: a Find that tells which step asks, its rule set,
// whether any headword is spelled with ё, and whether any begins with a text.
class VariantTarget {
public:
    virtual const DictEntry* Find(std::u16string_view text, LookupStep step) const = 0;
    virtual const MorphologyRules* Rules() const = 0;
    virtual bool HeadwordsHoldYo() const = 0;
    // Ignoring case, as the index orders headwords.
    virtual bool HoldsHeadwordStartingWith(std::u16string_view prefix) const = 0;

protected:
    ~VariantTarget() = default;
};

struct VariantHit {
    const DictEntry* entry;
    LookupStep step;
    // The lemma or spelling the step looked up, or handed to the rules.
    std::u16string form;

    friend bool operator==(const VariantHit&, const VariantHit&) = default;
};

// A candidate prepared once for all dictionaries: lower-cased, with what its spelling
// offers. lowered stays empty when it offers nothing.
struct VariantCandidate {
    WordCandidate lowered;
    // The lemmas of the candidate as a listed irregular form ("courts martial"), then, in a
    // phrase, each word's in its turn ("went up" -> "go up").
    std::vector<std::u16string> lemmaForms;
    // The lemmas of the candidate as a listed irregular Russian form ("шли" -> "идти").
    std::vector<std::u16string> russianLemmas;
    bool yo = false;       // holds ё
    bool e = false;        // holds е
    bool accents = false;  // holds diacritics or combining marks

    bool Any() const { return !lemmaForms.empty() || !russianLemmas.empty() || yo || e || accents; }
};

VariantCandidate PrepareVariants(const WordCandidate& candidate);

// Spellings the rules cannot reach, for a candidate the rules have already looked up in
// this dictionary: the lemmas of an irregular English form (dictionaries with English
// rules), then, only while nothing is found, the candidate with ё and е exchanged (Russian
// rules) and the candidate without diacritics (every dictionary), each of these also
// through the rule set. Appends the hits in the order found. The candidate's text serves
// for trying ё in place of each е and is as it was again on return.
void FindVariants(const VariantTarget& dictionary, VariantCandidate& candidate, bool rulesFound,
                  std::vector<VariantHit>& hits);

// The lemmas of an irregular Russian form (dictionaries with Russian rules), each also
// spelled with е for ё, to be looked up before the rules, whose answer for such a form is
// a guess ("шли" -> "шесть"). Appends the hits in the table's order.
void FindIrregularLemmas(const VariantTarget& dictionary, const VariantCandidate& candidate,
                         std::vector<VariantHit>& hits);

}  // namespace vokabix
