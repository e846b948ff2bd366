#include "morphology/variant_lookup.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "morphology/irregular_forms.h"
#include "morphology/russian_irregular_forms.h"
#include "text/accent_folds.h"
#include "text/case_map.h"

namespace vokabix {
namespace {

// Russian text has at most one ё to a word; four positions cover the words that matter
// and bound the Find calls of long phrases.
constexpr std::size_t kMaxYoPositions = 4;

// The rule set's Find calls, told apart from the rules' own in a trace.
class StepFinder final : public HeadwordFinder {
public:
    StepFinder(const VariantTarget& dictionary, LookupStep step)
        : dictionary_(dictionary), step_(step) {}

    const DictEntry* Find(std::u16string_view text) const override {
        return dictionary_.Find(text, step_);
    }

private:
    const VariantTarget& dictionary_;
    LookupStep step_;
};

bool HasRules(const VariantTarget& dictionary, std::u16string_view name) {
    const MorphologyRules* rules = dictionary.Rules();
    return rules != nullptr && rules->name() == name;
}

// What the rules do with a lower-cased candidate: the text itself, then the rule set.
const DictEntry* FindThroughRules(const VariantTarget& dictionary, const WordCandidate& candidate,
                                  LookupStep step) {
    if (const DictEntry* entry = dictionary.Find(candidate.text, step)) {
        return entry;
    }
    const MorphologyRules* rules = dictionary.Rules();
    if (rules == nullptr) {
        return nullptr;
    }
    const StepFinder finder(dictionary, step);
    return rules->findBaseForm(&finder, candidate);
}

// Calls word(begin, end) for each word of the candidate, split at its joints; a candidate
// whose joints do not fit its text is one word.
template <typename Word>
void ForEachWord(const WordCandidate& candidate, Word word) {
    const std::size_t size = candidate.text.size();
    std::size_t begin = 0;
    for (const std::int32_t joint : candidate.joints) {
        if (joint < 0 || static_cast<std::size_t>(joint) < begin ||
            static_cast<std::size_t>(joint) > size) {
            word(std::size_t{0}, size);
            return;
        }
    }
    for (const std::int32_t joint : candidate.joints) {
        word(begin, static_cast<std::size_t>(joint));
        begin = static_cast<std::size_t>(joint) + 1;
    }
    word(begin, size);
}

// Each lemma of an irregular form in place of that form, in the table's order.
template <typename Hit>
void ForEachLemma(std::u16string_view form, Hit hit) {
    std::string_view lemmas = IrregularLemmas(form);
    while (!lemmas.empty()) {
        const std::size_t comma = lemmas.find(',');
        const std::string_view lemma = lemmas.substr(0, comma);
        hit(std::u16string(lemma.begin(), lemma.end()));
        lemmas = comma == std::string_view::npos ? std::string_view{} : lemmas.substr(comma + 1);
    }
}

bool FindIrregular(const VariantTarget& dictionary, const VariantCandidate& candidate,
                   std::vector<VariantHit>& hits) {
    bool found = false;
    for (const std::u16string& form : candidate.lemmaForms) {
        if (const DictEntry* entry = dictionary.Find(form, LookupStep::IrregularForm)) {
            hits.push_back({entry, LookupStep::IrregularForm, form});
            found = true;
        }
    }
    return found;
}

// A phrase's first word, where a phrasal verb has its verb ("went up", "took it off").
std::u16string_view FirstWord(const WordCandidate& candidate) {
    if (candidate.joints.empty() || candidate.joints.front() < 0 ||
        static_cast<std::size_t>(candidate.joints.front()) > candidate.text.size()) {
        return {};
    }
    return std::u16string_view(candidate.text).substr(0, candidate.joints.front());
}

// The whole candidate as a listed form, then a phrase with its first word's lemmas.
std::vector<std::u16string> LemmaFormsOf(const WordCandidate& lowered) {
    std::vector<std::u16string> forms;
    ForEachLemma(lowered.text, [&](std::u16string lemma) { forms.push_back(std::move(lemma)); });
    const std::u16string_view first = FirstWord(lowered);
    ForEachLemma(first, [&](const std::u16string& lemma) {
        forms.push_back(lemma + lowered.text.substr(first.size()));
    });
    return forms;
}

bool IsIrregular(const WordCandidate& candidate) {
    const std::u16string_view first = FirstWord(candidate);
    return !IrregularLemmas(candidate.text).empty() ||
           (!first.empty() && !IrregularLemmas(first).empty());
}

// A listed Russian form is one word that begins with a Cyrillic letter.
bool MayBeRussianIrregular(const WordCandidate& candidate) {
    return candidate.joints.empty() && !candidate.text.empty() && candidate.text[0] >= 0x0400 &&
           candidate.text[0] <= 0x04FF;
}

std::vector<std::u16string> RussianLemmasOf(std::u16string_view lowered) {
    std::vector<std::u16string> lemmas;
    std::u16string_view listed = RussianIrregularLemmas(lowered);
    while (!listed.empty()) {
        const std::size_t comma = listed.find(u',');
        lemmas.emplace_back(listed.substr(0, comma));
        listed =
            comma == std::u16string_view::npos ? std::u16string_view{} : listed.substr(comma + 1);
    }
    return lemmas;
}

bool FindVariant(const VariantTarget& dictionary, const WordCandidate& variant, LookupStep step,
                 std::vector<VariantHit>& hits) {
    if (const DictEntry* entry = FindThroughRules(dictionary, variant, step)) {
        hits.push_back({entry, step, variant.text});
        return true;
    }
    return false;
}

// Whether the variant can be a headword, or reach one through the rules: every form tried
// keeps the variant's text up to the rule set's changing tail, so a ё before the tail
// needs a headword that begins as the variant does up to that ё.
bool MayMatch(const VariantTarget& dictionary, const WordCandidate& variant, std::size_t yo) {
    const MorphologyRules* rules = dictionary.Rules();
    const std::size_t tail = rules != nullptr ? rules->ChangingTail(variant) : 0;
    return yo + tail >= variant.text.size() ||
           dictionary.HoldsHeadwordStartingWith(
               std::u16string_view(variant.text).substr(0, yo + 1));
}

// ё written as е, then е where the headword has ё, one position at a time: tried in the
// candidate's own text, which is as it was again on return.
bool FindYoSpelling(const VariantTarget& dictionary, VariantCandidate& candidate,
                    std::vector<VariantHit>& hits) {
    WordCandidate& lowered = candidate.lowered;
    if (candidate.yo) {
        WordCandidate withE = lowered;
        for (char16_t& unit : withE.text) {
            unit = unit == u'ё' ? u'е' : unit;
        }
        if (FindVariant(dictionary, withE, LookupStep::YoSpelling, hits)) {
            return true;
        }
    }
    if (!candidate.e || !dictionary.HeadwordsHoldYo()) {
        return false;
    }
    std::u16string& text = lowered.text;
    std::size_t tried = 0;
    for (std::size_t i = 0; i < text.size() && tried < kMaxYoPositions; ++i) {
        if (text[i] != u'е') {
            continue;
        }
        ++tried;
        text[i] = u'ё';
        const bool found = MayMatch(dictionary, lowered, i) &&
                           FindVariant(dictionary, lowered, LookupStep::YoSpelling, hits);
        text[i] = u'е';
        if (found) {
            return true;
        }
    }
    return false;
}

// Folded word by word, since dropped combining marks move the joints.
WordCandidate FoldedCandidate(const WordCandidate& lowered) {
    WordCandidate plain;
    ForEachWord(lowered, [&](std::size_t begin, std::size_t end) {
        if (begin > 0) {
            plain.joints.push_back(static_cast<std::int32_t>(plain.text.size()));
            plain.text += u' ';
        }
        plain.text += WithoutAccents(std::u16string_view(lowered.text).substr(begin, end - begin));
    });
    if (lowered.joints.empty()) {
        plain.joints.clear();
    }
    return plain;
}

}  // namespace

// Most candidates offer no variant: they are looked at as they stand, and lower-cased only
// when they do.
VariantCandidate PrepareVariants(const WordCandidate& candidate) {
    VariantCandidate prepared;
    const std::u16string& text = candidate.text;
    for (const char16_t unit : text) {
        const char16_t lower = LowerUnit(unit);
        prepared.yo = prepared.yo || lower == u'ё';
        prepared.e = prepared.e || lower == u'е';
    }
    prepared.accents = HasAccents(text);
    const bool irregular = IsIrregular(candidate);
    if (irregular || MayBeRussianIrregular(candidate) || prepared.Any()) {
        prepared.lowered = {text, candidate.joints};
        for (char16_t& unit : prepared.lowered.text) {
            unit = LowerUnit(unit);
        }
    }
    if (irregular) {
        prepared.lemmaForms = LemmaFormsOf(prepared.lowered);
    }
    if (MayBeRussianIrregular(candidate)) {
        prepared.russianLemmas = RussianLemmasOf(prepared.lowered.text);
    }
    if (!prepared.Any()) {
        prepared.lowered = {};
    }
    return prepared;
}

void FindIrregularLemmas(const VariantTarget& dictionary, const VariantCandidate& candidate,
                         std::vector<VariantHit>& hits) {
    if (candidate.russianLemmas.empty() || !HasRules(dictionary, u"Russian")) {
        return;
    }
    for (const std::u16string& lemma : candidate.russianLemmas) {
        std::u16string form = lemma;
        const DictEntry* entry = dictionary.Find(form, LookupStep::IrregularForm);
        if (entry == nullptr && form.find(u'ё') != std::u16string::npos) {
            std::replace(form.begin(), form.end(), u'ё', u'е');
            entry = dictionary.Find(form, LookupStep::IrregularForm);
        }
        if (entry != nullptr) {
            hits.push_back({entry, LookupStep::IrregularForm, std::move(form)});
        }
    }
}

void FindVariants(const VariantTarget& dictionary, VariantCandidate& candidate, bool rulesFound,
                  std::vector<VariantHit>& hits) {
    bool found = rulesFound;
    if (!candidate.lemmaForms.empty() && HasRules(dictionary, u"English")) {
        found = FindIrregular(dictionary, candidate, hits) || found;
    }
    if (!found && (candidate.yo || candidate.e) && HasRules(dictionary, u"Russian")) {
        found = FindYoSpelling(dictionary, candidate, hits);
    }
    if (!found && candidate.accents) {
        FindVariant(dictionary, FoldedCandidate(candidate.lowered), LookupStep::WithoutAccents,
                    hits);
    }
}

}  // namespace vokabix
