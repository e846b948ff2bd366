/*
 * Checks how variants of a word are found: irregular forms, spellings with ё for е or the reverse,
 * and text without its accents. A candidate goes through PrepareVariants and FindVariants against
 * an in-memory dictionary, and the hits, which are bare pointers, are turned by Describe into
 * "headword step" strings that a test can compare. The table of cases checks which headwords are
 * found and in what order. The separate tests also read the dictionary's tried list, to check
 * which lookups were spent on the way. Near the end, FindIrregularLemmas and the Russian tables
 * are called directly.
 */
#include "morphology/variant_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "morphology/english_rules.h"
#include "morphology/russian_irregular_forms.h"
#include "morphology/russian_rules.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// None makes a dictionary without rules, for which Rules() returns null; the variant lookup must
// cope with that, as the "café" case does.
enum class Language { None, English, Russian };

// A dictionary of the given headwords under a rule set, recording every form asked with
// the step that asked; entries are opaque markers, never read.
class FakeDictionary final : public VariantTarget {
public:
    FakeDictionary(Language rules, const std::vector<std::string>& headwords) : rules_(rules) {
        for (const std::string& headword : headwords) {
            // The char is a placeholder: its address inside the map node serves as the entry
            // pointer. This needs a container whose elements stay put, and std::map keeps its
            // nodes in place as more headwords are added. A repeated headword keeps its first
            // slot.
            headwords_.emplace(Utf8ToUtf16(headword), '\0');
            // One headword with a small ё sets the flag for the whole dictionary; a capital Ё does
            // not count.
            holdsYo_ = holdsYo_ || headword.find("ё") != std::string::npos;
        }
    }

    const DictEntry* Find(std::u16string_view text, LookupStep step) const override {
        // Recorded before the search, so misses are listed as well as hits and a test can count
        // what a lookup cost.
        tried.push_back(Utf16ToUtf8(text) + Tag(step));
        const auto found = headwords_.find(text);
        return found == headwords_.end() ? nullptr : Marker(found->second);
    }
    const MorphologyRules* Rules() const override {
        switch (rules_) {
            case Language::English:
                return &english_;
            case Language::Russian:
                return &russian_;
            case Language::None:
                break;
        }
        return nullptr;
    }
    bool HeadwordsHoldYo() const override { return holdsYo_; }
    bool HoldsHeadwordStartingWith(std::u16string_view prefix) const override {
        // In a sorted map the first headword not less than the prefix starts with it if any
        // headword does. With "ёж" and "идти" held, the prefix "идё" sorts after "идти", since ё
        // is U+0451 and т is U+0442, so lower_bound lands on "ёж" and the answer is false.
        const auto next = headwords_.lower_bound(prefix);
        return next != headwords_.end() && next->first.starts_with(prefix);
    }

    // "headword step" per hit.
    std::vector<std::string> Describe(const std::vector<VariantHit>& hits) const {
        // Keeps the order of the hits, and finds each headword by comparing slot addresses. A hit
        // whose entry is not one of this dictionary's slots adds nothing to the list.
        std::vector<std::string> described;
        for (const VariantHit& hit : hits) {
            for (const auto& [headword, slot] : headwords_) {
                if (Marker(slot) == hit.entry) {
                    described.push_back(Utf16ToUtf8(headword) + Tag(hit.step));
                }
            }
        }
        return described;
    }

    // Mutable because Find is const. It is not cleared between lookups, so a test that looks up
    // several words on one dictionary sees all their forms together.
    mutable std::vector<std::string> tried;

private:
    static std::string Tag(LookupStep step) {
        std::string tag = " ";
        tag += LookupStepName(step);
        return tag;
    }
    // The cast through void gives the pointer type that the interface wants. The result may be
    // compared but not dereferenced, since a char lies behind it.
    static const DictEntry* Marker(const char& slot) {
        return static_cast<const DictEntry*>(static_cast<const void*>(&slot));
    }

    Language rules_;
    EnglishRules english_;
    RussianRules russian_;
    // std::less<> lets find and lower_bound take a string view without building a string first.
    std::map<std::u16string, char, std::less<>> headwords_;
    bool holdsYo_ = false;
};

// As the set does it: prepared once, then looked for; the candidate's text must be back
// as it was.
void FindVariantsOf(const FakeDictionary& dictionary, const WordCandidate& candidate,
                    bool rulesFound, std::vector<VariantHit>& hits) {
    VariantCandidate prepared = PrepareVariants(candidate);
    // Copied before the call, because prepared is not const and the lookup may edit its text in
    // place while it tries variants. A variant left behind in the text would show up in the
    // comparison below.
    const std::u16string lowered = prepared.lowered.text;
    FindVariants(dictionary, prepared, rulesFound, hits);
    EXPECT_EQ(prepared.lowered.text, lowered);
}

// One row of the table. joints holds the offsets of the spaces between words, counted in UTF-16
// units: "went up" has {4}, and a single word has none.
struct VariantCase {
    const char* name;
    Language rules;
    const char* text;
    std::vector<std::int32_t> joints;
    std::vector<std::string> headwords;
    // Says that the rules already found an entry. The rows for ё and for accents then expect no
    // hits, while irregular forms are still looked for.
    bool rulesFound;
    std::vector<std::string> hits;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// VariantCase. Without it a failure would print the bytes of the struct instead of the name.
void PrintTo(const VariantCase& c, std::ostream* out) {
    *out << c.name;
}

class VariantLookupTest : public testing::TestWithParam<VariantCase> {};

TEST_P(VariantLookupTest, AppendsTheVariantsFoundInOrder) {
    const VariantCase& c = GetParam();
    const FakeDictionary dictionary(c.rules, c.headwords);
    std::vector<VariantHit> hits;
    FindVariantsOf(dictionary, {Utf8ToUtf16(c.text), c.joints}, c.rulesFound, hits);
    // Compares order as well as content, and on a failure prints the forms that were asked for.
    EXPECT_EQ(dictionary.Describe(hits), c.hits) << testing::PrintToString(dictionary.tried);
}

// No name generator is given, so the tests are numbered and the row names, with their spaces and
// Cyrillic letters, appear as the printed parameter. A variant may need the rules to reach its
// headword: "cafés" loses its accent and becomes "cafes", and the English rules then lead to
// "cafe". A phrase is matched as a whole: "went up" gives "go up" but not "go", though both are
// held.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantLookupTest,
    testing::Values(
        // Irregular forms: also after the rules found the form's own entry.
        VariantCase{"went", Language::English, "went", {}, {"went", "go"}, true, {"go irregular"}},
        VariantCase{
            "mice", Language::English, "mice", {}, {"mice", "mouse"}, true, {"mouse irregular"}},
        VariantCase{
            "children", Language::English, "children", {}, {"child"}, false, {"child irregular"}},
        VariantCase{
            "geese", Language::English, "geese", {}, {"geese", "goose"}, true, {"goose irregular"}},
        VariantCase{"women", Language::English, "women", {}, {"woman"}, false, {"woman irregular"}},
        VariantCase{"lemmas in the list's order",
                    Language::English,
                    "axes",
                    {},
                    {"axis", "ax"},
                    false,
                    {"ax irregular", "axis irregular"}},
        VariantCase{"went up",
                    Language::English,
                    "went up",
                    {4},
                    {"go up", "go"},
                    false,
                    {"go up irregular"}},
        VariantCase{"took off",
                    Language::English,
                    "took off",
                    {4},
                    {"take off"},
                    false,
                    {"take off irregular"}},
        VariantCase{"listed phrase",
                    Language::English,
                    "courts martial",
                    {6},
                    {"court martial"},
                    false,
                    {"court martial irregular"}},
        VariantCase{"no irregulars without English rules",
                    Language::Russian,
                    "went",
                    {},
                    {"go"},
                    false,
                    {}},
        // ё and е: only while nothing is found, each variant also through the rules.
        VariantCase{"идет", Language::Russian, "идет", {}, {"идёт"}, false, {"идёт yo"}},
        VariantCase{"ее", Language::Russian, "ее", {}, {"её"}, false, {"её yo"}},
        VariantCase{"елка", Language::Russian, "елка", {}, {"ёлка"}, false, {"ёлка yo"}},
        VariantCase{"елкой through the rules",
                    Language::Russian,
                    "елкой",
                    {},
                    {"ёлка"},
                    false,
                    {"ёлка yo"}},
        VariantCase{"ё written where the headword has е",
                    Language::Russian,
                    "ёлки",
                    {},
                    {"елка"},
                    false,
                    {"елка yo"}},
        VariantCase{
            "all е kept where no headword has ё", Language::Russian, "ее", {}, {"ее"}, false, {}},
        VariantCase{
            "no ё variants once the rules found", Language::Russian, "ее", {}, {"её"}, true, {}},
        VariantCase{
            "no ё variants without Russian rules", Language::English, "ее", {}, {"её"}, false, {}},
        // Diacritics: for every dictionary, only while nothing is found.
        VariantCase{"café", Language::None, "café", {}, {"cafe"}, false, {"cafe accents"}},
        VariantCase{"naïve", Language::English, "naïve", {}, {"naive"}, false, {"naive accents"}},
        VariantCase{"cafés through the rules",
                    Language::English,
                    "cafés",
                    {},
                    {"cafe"},
                    false,
                    {"cafe accents"}},
        VariantCase{"façade in a phrase",
                    Language::English,
                    "the façade",
                    {3},
                    {"the facade"},
                    false,
                    {"the facade accents"}},
        VariantCase{"combining accent",
                    Language::None,
                    "cafe\u0301",
                    {},
                    {"cafe"},
                    false,
                    {"cafe accents"}},
        VariantCase{"Russian stress mark",
                    Language::Russian,
                    "моло\u0301ко",
                    {},
                    {"молоко"},
                    false,
                    {"молоко accents"}},
        VariantCase{"no accents once found", Language::None, "café", {}, {"cafe"}, true, {}}));

TEST(VariantLookup, TriesEAsYoAtFourPositionsAtMost) {
    // The rules take no phrase, so each variant is one Find; each variant's text up to its
    // ё begins a headword.
    const FakeDictionary dictionary(Language::Russian, {"ё", "её", "ее ё", "ее её"});
    std::vector<VariantHit> hits;
    FindVariantsOf(dictionary, {u"ее ее ее", {2, 5}}, false, hits);
    EXPECT_TRUE(hits.empty());
    // One е is replaced at a time, at offsets 0, 1, 3 and 4 in that order. The first variant
    // passes the prefix check because "ё" begins a headword, the last because "ее её" does. None
    // of the four equals a headword, so the hits stay empty.
    EXPECT_EQ(dictionary.tried, (std::vector<std::string>{"ёе ее ее yo", "её ее ее yo",
                                                          "ее ёе ее yo", "ее её ее yo"}));
}

TEST(VariantLookup, NoYoWhereNoHeadwordBeginsAsTheVariantDoes) {
    // "ёж" makes HeadwordsHoldYo() true, so the dictionary-wide flag does not rule out the ё step.
    // The variants of "тебе сейчас" would begin with "тё", "тебё" or "тебе сё", and neither
    // headword starts like that.
    const FakeDictionary dictionary(Language::Russian, {"ёж", "идти"});
    std::vector<VariantHit> hits;
    FindVariantsOf(dictionary, {u"тебе сейчас", {4}}, false, hits);
    EXPECT_TRUE(dictionary.tried.empty()) << testing::PrintToString(dictionary.tried);
    // A ё in the ending the rules replace still goes through them: "идёт" -> "идти".
    FindVariantsOf(dictionary, {u"идет", {}}, false, hits);
    // hits was not cleared after the first lookup, so this exact list also shows that the phrase
    // added no entry.
    EXPECT_EQ(dictionary.Describe(hits), std::vector<std::string>{"идти yo"});
}

TEST(VariantLookup, RegularWordsCostNoFind) {
    for (const Language rules : {Language::None, Language::English, Language::Russian}) {
        // Holding "ёж" keeps the ё step open, so "стол" is passed over because it has no е or ё to
        // swap. "Look" begins with a capital, and lowering it must not cost a lookup either.
        const FakeDictionary dictionary(rules, {"ёж"});
        std::vector<VariantHit> hits;
        FindVariantsOf(dictionary, {u"Look", {}}, false, hits);
        FindVariantsOf(dictionary, {u"стол", {}}, false, hits);
        EXPECT_TRUE(hits.empty());
        EXPECT_TRUE(dictionary.tried.empty()) << testing::PrintToString(dictionary.tried);
    }
}

TEST(VariantLookup, TheRulesFindsOfAVariantAreTaggedWithItsStep) {
    const FakeDictionary dictionary(Language::Russian, {"ёлка"});
    std::vector<VariantHit> hits;
    FindVariantsOf(dictionary, {u"елкой", {}}, false, hits);
    // Must stop the test on failure: front() on an empty vector is undefined, and the loop would
    // pass without checking a form.
    ASSERT_FALSE(dictionary.tried.empty());
    for (const std::string& form : dictionary.tried) {
        // The rules ask for several forms of the variant, and each must carry the step of the
        // variant that started them instead of a step of the rules' own.
        EXPECT_TRUE(form.ends_with(" yo")) << form;
    }
    EXPECT_EQ(dictionary.tried.front(), "ёлкой yo");
}

// Goes to FindIrregularLemmas alone, so the ё and accent steps cannot add hits. "Пошли" shows that
// the capital is lowered first, and "пошлый" is held but not returned, since the table does not
// list it. A regular plural, English rules and a phrase each give nothing.
TEST(VariantLookup, AListedRussianFormGivesItsLemmasInTheTablesOrder) {
    const struct {
        Language rules;
        const char16_t* text;
        std::vector<std::string> headwords;
        std::vector<std::string> hits;
    } cases[] = {
        {Language::Russian,
         u"Пошли",
         {"пойти", "послать", "пошлый"},
         {"пойти irregular", "послать irregular"}},
        {Language::Russian, u"шли", {"идти", "шесть"}, {"идти irregular"}},
        // A dictionary that spells the lemma with е.
        {Language::Russian, u"дети", {"ребенок", "дети"}, {"ребенок irregular"}},
        {Language::Russian, u"столы", {"стол"}, {}},
        {Language::English, u"шли", {"идти"}, {}},
        {Language::Russian, u"шли вон", {"идти"}, {}},
    };
    for (const auto& item : cases) {
        const FakeDictionary dictionary(item.rules, item.headwords);
        std::vector<std::int32_t> joints;
        const std::u16string text = item.text;
        // Takes the first space as the one joint, which is enough for rows of at most two words:
        // "шли вон" gives {3}.
        if (const std::size_t space = text.find(u' '); space != std::u16string::npos) {
            joints.push_back(static_cast<std::int32_t>(space));
        }
        std::vector<VariantHit> hits;
        FindIrregularLemmas(dictionary, PrepareVariants({text, joints}), hits);
        EXPECT_EQ(dictionary.Describe(hits), item.hits) << Utf16ToUtf8(text);
    }
}

TEST(RussianIrregularForms, TablesAnswerListedWordsOnly) {
    // Several lemmas come back as one comma-separated string in table order, and a word that is
    // not listed gives an empty one.
    EXPECT_EQ(RussianIrregularLemmas(u"пошли"), u"пойти,послать");
    EXPECT_EQ(RussianIrregularLemmas(u"шла"), u"идти");
    EXPECT_EQ(RussianIrregularLemmas(u"стол"), u"");
    EXPECT_EQ(RussianImperfective(u"прийти"), u"приходить");
    EXPECT_EQ(RussianImperfective(u"взять"), u"брать");
    // The pairs are looked up from the perfective side: "прийти" leads to "приходить", but not the
    // other way round.
    EXPECT_EQ(RussianImperfective(u"приходить"), u"");
    const auto pairs = RussianAspectPairs();
    // A new pair has to go in at its sorted place by perfective. Equal neighbours would pass,
    // since the comparison is strict.
    EXPECT_TRUE(std::is_sorted(
        pairs.begin(), pairs.end(),
        [](const AspectPair& a, const AspectPair& b) { return a.perfective < b.perfective; }));
}

}  // namespace
}  // namespace vokabix
