/*
 * Checks the forms RussianRules derives from a word, in the order it asks the dictionary for them,
 * and the entry it returns. All cases share one rule object, and ExpectFormsTried compares the
 * recorded questions with the table. Cases without headwords show the whole chain of endings,
 * while those with a headword show where it stops.
 */
#include "morphology/russian_rules.h"

#include <gtest/gtest.h>

#include "forms_case.h"

namespace vokabix {
namespace {

class RussianRulesForms : public testing::TestWithParam<FormsCase> {};

// Building the table once keeps the suite fast; the rules hold no per-call state.
const RussianRules& Rules() {
    // Constructed at the first call and kept for the rest of the run, so the cases must not depend
    // on a fresh object.
    static const RussianRules rules;
    return rules;
}

TEST_P(RussianRulesForms, TriesLongestEndingsReplacementsFirst) {
    ExpectFormsTried(Rules(), GetParam());
}

// Longer endings are replaced first. For "столами" the stem "сто" gives "стоел" and "стоёл" before
// "стол" is reached, and forms that lose just the final и, such as "столама", come last. The word
// itself is not asked for unless a replacement happens to rebuild it. Repeats are kept: "красивой"
// is expected twice for "красивого". At least the first letter stays, as "шла" shows by starting
// from "ш". Two-letter words, phrases with a joint and upper-case text produce no question at all.
const FormsCase kCases[] = {
    {"LongestEndingFirst", "столами", {}, {"стол"}, {"стоел", "стоёл", "стол"}},
    {"WholeChainBackToRoot", "столами", {}, {}, {"стоел",     "стоёл",     "стол",      "столе",
                                                 "столо",     "столь",     "столи",     "столы",
                                                 "столин",    "стола",     "столай",    "столам",
                                                 "столама",   "столамить", "столамоть", "столамуть",
                                                 "столамать", "столаметь", "столамий",  "столамой",
                                                 "столамя",   "столамй",   "столамь",   "столаме",
                                                 "столамо"}},
    {"EndingWithoutRow", "книги", {}, {"книга"}, {"книг", "книга"}},
    {"Verb",
     "делает",
     {},
     {},
     {"делать", "делауть", "делаоть", "делати", "делаь", "делавать", "делаять", "делаать",
      "делаить", "делаи", "делаеть"}},
    {"VerbFirstPerson",
     "читаю",
     {},
     {},
     {"чита", "читать", "читаоть", "читавать", "читаять", "читаить", "читаеть", "читай", "читаь",
      "читая", "читае", "читаё"}},
    {"Adjective",
     "красивого",
     {},
     {},
     {"красив", "красивый", "красивий", "красивой", "красивой", "красивог", "красивога",
      "красивогый", "красивогий", "красивогой", "красивогный"}},
    {"AdjectiveHit", "красивого", {}, {"красивый"}, {"красив", "красивый"}},
    {"EndingWithYo",
     "берёт",
     {},
     {},
     {"брать", "берать", "берти", "берь", "бервать", "берать", "беруть", "берять", "бери",
      "берёть"}},
    {"YeAndYoAreDifferentLetters",
     "берет",
     {},
     {},
     {"брать", "берать", "берть", "беруть", "бероть", "берти", "берь", "бервать", "берять",
      "берать", "берить", "бери", "береть"}},
    {"SecondPerson",
     "пишешь",
     {},
     {},
     {"писать", "пихать", "пишть", "пишуть", "пишоть", "пишти", "пишь", "пишвать", "пишять",
      "пишать", "пишить", "пиши", "пишеть", "пишешить", "пишешуть", "пишешя"}},
    {"Plural", "кошки", {}, {"кошка"}, {"кошок", "кошек", "кошк", "кошка"}},
    {"SingleLetterStem",
     "шла",
     {},
     {},
     {"ш", "шть", "шсть", "шесть", "шсти", "шти", "шел", "шёл", "шл", "шлить", "шлый", "шлий",
      "шлой", "шлный", "шле", "шло"}},
    {"NodeWithoutRowIsPassedOver",
     "котята",
     {},
     {},
     {"котёнок", "котенок", "котят", "котятить", "котятый", "котятий", "котятой", "котятный",
      "котяте", "котято"}},
    {"ThreeLetters",
     "рам",
     {},
     {},
     {"р", "ре", "ро", "рь", "ри", "ры", "рин", "ра", "рать", "рай"}},
    {"HyphenatedCompoundIsOneWord", "кто-то", {}, {"кто-т"}, {"кто-т"}},
    {"Reflexive", "моется", {}, {"мыться"}, {"мыться"}},
    {"TwoLetters", "он", {}, {}, {}},
    {"PhraseWithJoint", "мыла раму", {4}, {}, {}},
    {"UnknownLastLetter", "пиф", {}, {}, {}},
    {"NoLowerCasingOfItsOwn", "СТОЛАМИ", {}, {}, {}},
    {"LatinLetters", "tables", {}, {}, {}},
};

// The case name becomes the test name, so it has to stay unique and plain ASCII even though the
// words are Cyrillic.
INSTANTIATE_TEST_SUITE_P(Table, RussianRulesForms, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RussianRules, FindBaseForm_WithoutDictionaryFindsNothing) {
    // The word has many forms to try, yet without a dictionary the result is null and nothing is
    // dereferenced.
    EXPECT_EQ(Rules().findBaseForm(nullptr, {u"столами", {}}), nullptr);
}

}  // namespace
}  // namespace vokabix
