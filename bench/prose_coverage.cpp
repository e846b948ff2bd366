// How much of a text the dictionaries reach, by the rules alone and with the spelling
// variants: the cursor rests on the middle of every word of every line. Prints one line
// per rest (the word, then for each mode the number of results, the first result and
// whether one of them is a headword's own article rather than a cross-reference such as
// "p. от go"), then per text the shares over all words and the number of rests whose
// first result the variants changed.
// Usage: prose_coverage DICTS_DIR TEXT_FILE...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "files/file_system.h"
#include "lookup/word_chars.h"
#include "lookup/word_extraction.h"
#include "morphology/morphology_registry.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// An article that only points at another headword: "[wɛnt] p. от go 1", "I [lɛft] p. и
// p-p. от leave II", "pl. от mouse".
bool IsCrossReference(const LookupResult& result) {
    static const std::regex reference(R"(^([IVX]+\s+)?(\[[^\]]*\]\s*)?[-a-z. и]*от\s.*$)");
    const std::string text = Utf16ToUtf8(
        BytesToText(result.entry->Translation(), result.dictionary->Config().translationCodePage));
    return text.find('\t') == std::string::npos && std::regex_match(text, reference);
}

struct Counts {
    std::size_t found = 0;
    std::size_t article = 0;
};

struct Totals {
    std::size_t words = 0;
    Counts rules;
    Counts variants;
    std::size_t firstChanged = 0;
};

std::string First(const std::vector<LookupResult>& results) {
    if (results.empty()) {
        return "-";
    }
    return Utf16ToUtf8(results[0].dictionary->Name()) + ":" +
           Utf16ToUtf8(results[0].dictionary->HeadwordText(*results[0].entry));
}

void Count(const std::vector<LookupResult>& results, Counts& counts) {
    bool article = false;
    for (const LookupResult& result : results) {
        article = article || !IsCrossReference(result);
    }
    counts.found += !results.empty();
    counts.article += article;
    std::cout << '\t' << results.size() << '\t' << First(results) << '\t'
              << (article ? "article" : "-");
}

void Rest(const DictionarySet& set, const std::u16string& line, std::size_t begin, std::size_t end,
          Totals& totals) {
    const auto middle = static_cast<std::int32_t>(begin + (end - begin) / 2);
    CandidateList candidates;
    extractCandidates({line, middle, middle}, candidates);
    std::vector<LookupResult> rules;
    set.LookupAll(candidates, rules, VariantUse::RulesOnly);
    std::vector<LookupResult> variants;
    set.LookupAll(candidates, variants, VariantUse::WithVariants);
    ++totals.words;
    std::cout << Utf16ToUtf8(line.substr(begin, end - begin));
    Count(rules, totals.rules);
    Count(variants, totals.variants);
    std::cout << '\n';
    totals.firstChanged += !rules.empty() && !(rules[0] == variants[0]);
}

double Percent(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void PrintTotals(const char* file, const Totals& totals) {
    std::fprintf(stderr, "%s: %zu words\n", file, totals.words);
    for (const auto& [label, counts] :
         {std::pair{"rules only", totals.rules}, std::pair{"with variants", totals.variants}}) {
        std::fprintf(stderr, "  %-14s %5.1f %% with a result, %5.1f %% reach an article\n", label,
                     Percent(counts.found, totals.words), Percent(counts.article, totals.words));
    }
    std::fprintf(stderr, "  first result changed: %zu\n", totals.firstChanged);
}

}  // namespace
}  // namespace vokabix

int main(int argc, char** argv) {
    using namespace vokabix;
    if (argc < 3) {
        std::cerr << "usage: prose_coverage DICTS_DIR TEXT_FILE...\n";
        return 2;
    }
    DictionarySet set;
    set.Load(argv[1], RealFileSystem(), &MorphologyRegistry::Instance());
    for (int file = 2; file < argc; ++file) {
        Totals totals;
        std::ifstream in(argv[file], std::ios::binary);
        for (std::string bytes; std::getline(in, bytes);) {
            const std::u16string line = Utf8ToUtf16(bytes);
            for (std::size_t i = 0; i < line.size();) {
                if (!IsCentreWordChar(line[i])) {
                    ++i;
                    continue;
                }
                const std::size_t begin = i;
                while (i < line.size() && IsCentreWordChar(line[i])) {
                    ++i;
                }
                Rest(set, line, begin, i, totals);
            }
        }
        PrintTotals(argv[file], totals);
    }
    return 0;
}
