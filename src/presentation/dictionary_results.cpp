/*
 * Looks up the candidate words in a set of dictionaries and turns one found entry at a time into
 * the texts and icon a tip displays; LookupAll fills the list that Display then indexes.
 */
#include "presentation/dictionary_results.h"

namespace vokabix {

DictionaryResults::DictionaryResults(const DictionarySet& set, SmallIconSource& icons,
                                     const Settings& settings)
    : set_(set), icons_(icons), settings_(settings) {}

void DictionaryResults::LookupAll(const CandidateList& candidates) {
    // Each lookup starts from an empty list, so indexes from an earlier lookup no longer hold.
    results_.clear();
    set_.LookupAll(
        candidates, results_,
        settings_.LookupVariants != 0 ? VariantUse::WithVariants : VariantUse::RulesOnly);
}

std::optional<DisplayedResult> DictionaryResults::Display(std::size_t index,
                                                          std::u16string_view linePrefix) const {
    if (index >= results_.size()) {
        return std::nullopt;
    }
    const LookupResult& result = results_[index];
    if (!result.entry || !result.dictionary) {
        return std::nullopt;
    }
    return DisplayedResult{result.dictionary->HeadwordText(*result.entry),
                           result.dictionary->TranslationText(*result.entry, linePrefix),
                           icons_.SmallIconHandle(*result.dictionary), result.form};
}

}  // namespace vokabix
