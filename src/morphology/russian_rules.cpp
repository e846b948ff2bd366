/*
 * Loads the ending table into a trie once, then answers lookups by swapping a word's ending for
 * its listed replacements. The search goes down to the longest known ending and climbs back
 * through the parents, testing each new form in the dictionary.
 */
#include "morphology/russian_rules.h"

#include "morphology/russian_rule_table.h"

namespace vokabix {

RussianRules::RussianRules() : MorphologyRules(u"Russian") {
    for (const RussianRuleRow& row : RussianRuleTable()) {
        endings_.addRule(row.ending, row.replacements);
    }
}

// Must stay at least as long as any ending findBaseForm replaces, since variant lookup takes the
// text before this tail as unchanged. Both therefore use the same conditions.
std::size_t RussianRules::ChangingTail(const WordCandidate& candidate) const {
    if (candidate.text.size() < 3 || !candidate.joints.empty()) {
        return 0;
    }
    return endings_.LongestEnding(candidate.text).length;
}

const DictEntry* RussianRules::findBaseForm(const HeadwordFinder* dictionary,
                                            const WordCandidate& candidate) const {
    const std::u16string_view word = candidate.text;
    // Phrases are left alone; hyphenated compounds have no joints and count as words.
    if (dictionary == nullptr || word.size() < 3 || !candidate.joints.empty()) {
        return nullptr;
    }
    std::u16string form;
    // A match of length 3 is tried at 3, 2 and 1; length 0 is the root and ends the loop.
    for (EndingMatch ending = endings_.LongestEnding(word); ending.length > 0;
         ending = {ending.node->parent, ending.length - 1}) {
        const std::u16string_view stem = word.substr(0, word.size() - ending.length);
        for (const std::u16string& replacement : ending.node->replacements) {
            form.assign(stem).append(replacement);
            if (const DictEntry* entry = dictionary->Find(form)) {
                return entry;
            }
        }
    }
    return nullptr;
}

}  // namespace vokabix
