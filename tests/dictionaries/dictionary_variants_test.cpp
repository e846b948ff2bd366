/*
 * Runs lookups over small dictionaries built in memory and checks which entries come back, in what
 * order and by which step: the rules, a listed irregular form, or a fold of accents or ё. Each
 * test writes its files first, calls Load once and then asks the loaded set, so the order of these
 * calls matters. Results are flattened to strings, so a failed comparison shows headword,
 * dictionary and step together. The last two tests also hang an observer on the set, which shows
 * the finds that led nowhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionary_bytes.h"
#include "fake_file_system.h"
#include "morphology/morphology_registry.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// The spelling variants over real dictionaries and the program's rule sets.
class DictionaryVariantsTest : public testing::Test {
protected:
    const std::filesystem::path folder_ = "/dicts";
    FakeFileSystem files_;
    DictionarySet set_;

    // The bytes are stored as given, with no conversion, so a test that wants windows-1251 or
    // UTF-16 must encode the text itself.
    void File(const std::string& name, const std::string& contents) {
        files_.files[folder_ / name] = contents;
    }
    void Load() { set_.Load(folder_, files_, &MorphologyRegistry::Instance()); }

    // "headword@dictionary step" per result, in result order.
    std::vector<std::string> Lookup(const CandidateList& candidates, VariantUse use) const {
        std::vector<LookupResult> results;
        set_.LookupAll(candidates, results, use);
        std::vector<std::string> described;
        for (const LookupResult& result : results) {
            described.push_back(Utf16ToUtf8(result.dictionary->HeadwordText(*result.entry)) + "@" +
                                Utf16ToUtf8(result.dictionary->Name()) + " ");
            described.back() += LookupStepName(result.step);
        }
        return described;
    }
};

using Described = std::vector<std::string>;

// The single went entry of a.dic is listed twice by the rules, and those results stay as they are.
// The variants after them hold each entry once, though both Went and went lead to go. They follow
// the candidates first, so go up precedes go, and then the dictionaries, so a precedes b.
TEST_F(DictionaryVariantsTest, VariantsFollowEverythingTheRulesFoundAndNeverRepeatAnEntry) {
    File("order", "a.dic\r\nb.dic\r\n");
    File("a.dic", "went=p. от go\r\ngo=идти\r\ngo up=подниматься\r\n");
    File("a.cfg", "morphology=English");
    File("b.dic", "go=ехать\r\n");
    File("b.cfg", "morphology=English");
    Load();
    // The number is the offset of the space inside the phrase, 4 in "went up". Single words carry
    // none.
    const CandidateList candidates{{u"went up", {4}}, {u"Went", {}}, {u"went", {}}};
    const Described rules{"went@a rules", "went@a rules"};
    EXPECT_EQ(Lookup(candidates, VariantUse::RulesOnly), rules);
    EXPECT_EQ(Lookup(candidates, VariantUse::WithVariants),
              (Described{"went@a rules", "went@a rules", "go up@a irregular", "go@a irregular",
                         "go@b irregular"}));
}

// An irregular form of a Russian dictionary goes ahead of the rules' results, unlike in the
// English test above, where the variants come last. The English dictionary has идти only as a
// translation, so it adds nothing: lookups match headwords.
TEST_F(DictionaryVariantsTest, AListedRussianFormsLemmaComesBeforeTheRulesGuess) {
    File("order", "ru.dic\r\nen.dic\r\n");
    // The rules reduce "шли" to "шесть" ("и" to "есть") and "иду" to "идти".
    File("ru.dic", Cp1251("шесть=six\r\nидти=go\r\nпойти=go\r\n"));
    File("ru.cfg", "morphology=Russian");
    File("en.dic", "go=идти\r\n");
    File("en.cfg", "morphology=English");
    Load();
    EXPECT_EQ(Lookup({{u"шли", {}}}, VariantUse::RulesOnly), (Described{"шесть@ru rules"}));
    EXPECT_EQ(Lookup({{u"шли", {}}}, VariantUse::WithVariants),
              (Described{"идти@ru irregular", "шесть@ru rules"}));
    // The lemma the rules reach as well is there once.
    EXPECT_EQ(Lookup({{u"иду", {}}}, VariantUse::WithVariants), (Described{"идти@ru irregular"}));
    // The capital letter must not keep the form from its lower-case lemma.
    EXPECT_EQ(Lookup({{u"Пошли", {}}}, VariantUse::WithVariants),
              (Described{"пойти@ru irregular"}));
}

// Accents and ё are folded only for words that the rules could not find in any dictionary. A fold
// works together with the other changes: Café also loses its capital, and елки becomes ёлки before
// the rules reduce it to ёлка.
TEST_F(DictionaryVariantsTest, NothingFoundAnywhereByTheRulesIsWhereTheFoldsBegin) {
    File("order", "en.dic\r\nru.dic\r\n");
    File("en.dic", "cafe=кафе\r\nnaive=наивный\r\n");
    File("en.cfg", "morphology=English");
    File("ru.dic", Cp1251("ёлка=fir tree\r\nеще=more\r\n"));
    File("ru.cfg", "morphology=Russian");
    Load();
    EXPECT_EQ(Lookup({{u"Café", {}}}, VariantUse::WithVariants), (Described{"cafe@en accents"}));
    EXPECT_EQ(Lookup({{u"елки", {}}}, VariantUse::WithVariants), (Described{"ёлка@ru yo"}));
    // This is the opposite direction: the text has ё and the headword is spelled with е.
    EXPECT_EQ(Lookup({{u"ещё", {}}}, VariantUse::WithVariants), (Described{"еще@ru yo"}));
    // The same words give nothing by the rules alone, so the results above can only come from the
    // folds.
    EXPECT_EQ(Lookup({{u"Café", {}}, {u"елки", {}}}, VariantUse::RulesOnly), Described{});
}

TEST_F(DictionaryVariantsTest, HeadwordsHoldYoInTheirOwnEncoding) {
    File("order", "cp1251.dic\r\nutf16.dic\r\nplain.dic\r\nlatin.dic\r\n");
    File("cp1251.dic", Cp1251("ёж=hedgehog\r\n"));
    File("utf16.dic", ByteOrderMark() + Utf16Bytes("ЁЛКА=fir tree\r\n"));
    // ё is B8 in 1251; in 1252 B8 is the cedilla, not ё.
    File("plain.dic", Cp1251("еж=hedgehog\r\n"));
    File("latin.dic", "\xB8=cedilla\r\n");
    File("latin.cfg", "codepage=1252");
    Load();
    // At counts in the sequence of the order file. The UTF-16 dictionary has only a capital Ё,
    // which counts as well.
    EXPECT_TRUE(set_.At(0)->HeadwordsHoldYo());
    EXPECT_TRUE(set_.At(1)->HeadwordsHoldYo());
    EXPECT_FALSE(set_.At(2)->HeadwordsHoldYo());
    EXPECT_FALSE(set_.At(3)->HeadwordsHoldYo());

    // The answer must follow edits made after the load: it was false just above and turns true
    // once this headword is in. The new headword is passed in the dictionary's own encoding, here
    // windows-1251.
    ASSERT_NE(set_.At(2)->AddHeadword(Cp1251("ёлка")), nullptr);
    EXPECT_TRUE(set_.At(2)->HeadwordsHoldYo());
}

// Each result keeps the form its step started from: what a study record names as the
// form the headword was reached from.
TEST_F(DictionaryVariantsTest, EachResultKeepsTheFormItsStepStartedFrom) {
    File("order", "en.dic\r\nru.dic\r\n");
    File("en.dic",
         "Apple=яблоко\r\ncat=кошка\r\ncafe=кафе\r\ngo=идти\r\ngo up=подниматься\r\n"
         "turn it off=выключить\r\n");
    File("en.cfg", "morphology=English");
    File("ru.dic", Cp1251("ёлка=fir tree\r\nидти=go\r\n"));
    File("ru.cfg", "morphology=Russian");
    Load();
    // The form is what the step began with, after any change of case or spelling but before the
    // rules cut an ending. Thus Cats gives cats and not cat, and Cafés gives cafes. An irregular
    // step begins with the listed lemma, so Went gives go.
    const struct {
        WordCandidate candidate;
        std::vector<std::string> forms;  // "headword step <- form" per result
    } cases[] = {
        {{u"Apple", {}}, {"Apple rules <- Apple"}},
        {{u"Cats", {}}, {"cat rules <- cats"}},
        {{u"Turn it off", {4, 7}}, {"turn it off rules <- turn it off"}},
        {{u"went up", {4}}, {"go up irregular <- go up"}},
        {{u"Went", {}}, {"go irregular <- go"}},
        {{u"шли", {}}, {"идти irregular <- идти"}},
        {{u"елках", {}}, {"ёлка yo <- ёлках"}},
        {{u"Cafés", {}}, {"cafe accents <- cafes"}},
    };
    for (const auto& c : cases) {
        std::vector<LookupResult> results;
        // Each candidate is looked up alone, so the results of one case cannot hide or reorder
        // those of another.
        set_.LookupAll({c.candidate}, results, VariantUse::WithVariants);
        std::vector<std::string> forms;
        for (const LookupResult& result : results) {
            forms.push_back(Utf16ToUtf8(result.dictionary->HeadwordText(*result.entry)) + " " +
                            std::string(LookupStepName(result.step)) + " <- " +
                            Utf16ToUtf8(result.form));
        }
        EXPECT_EQ(forms, c.forms) << Utf16ToUtf8(c.candidate.text);
    }
}

// Records every reported find as "form step", whether or not it found an entry. The dictionary is
// left out, so finds of the same form in two dictionaries look alike.
class StepTrace final : public FindObserver {
public:
    std::vector<std::string> calls;
    void OnFind(const Dictionary&, std::u16string_view form, LookupStep step) override {
        calls.push_back(Utf16ToUtf8(form) + " ");
        calls.back() += LookupStepName(step);
    }
};

TEST_F(DictionaryVariantsTest, TheObserverSeesEachFindWithItsStep) {
    File("d.dic", "cafe=кафе\r\n");
    Load();
    StepTrace trace;
    // The set gets the address of the trace, so the trace must live through the lookups that
    // follow.
    set_.SetFindObserver(&trace);
    Lookup({{u"café", {}}}, VariantUse::WithVariants);
    // The accent fold comes second, after the rules have missed with the word as written.
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"café rules", "cafe accents"}));
}

// Putting ё into тебе could give тёбе or тебё, and neither headword begins like those, so no find
// is spent on them. The word елкой shows that the check does not shut out forms that can succeed.
TEST_F(DictionaryVariantsTest, NoYoIsTriedWhereNoHeadwordBeginsThatWay) {
    File("ru.dic", Cp1251("ёж=hedgehog\r\nёлка=fir tree\r\n"));
    File("ru.cfg", "morphology=Russian");
    Load();
    StepTrace trace;
    set_.SetFindObserver(&trace);
    Lookup({{u"тебе", {}}}, VariantUse::WithVariants);
    for (const std::string& call : trace.calls) {
        EXPECT_FALSE(call.ends_with(" yo")) << call;
    }
    // Without this the last call checked below could not be told from those of the first lookup.
    trace.calls.clear();
    EXPECT_EQ(Lookup({{u"елкой", {}}}, VariantUse::WithVariants), (Described{"ёлка@ru yo"}));
    EXPECT_EQ(trace.calls.back(), "ёлка yo");
}

}  // namespace
}  // namespace vokabix
