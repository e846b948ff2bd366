/*
 * Checks which forms EnglishRules asks a dictionary for, in which order, and which entry it
 * returns. Each case supplies a text, its joints and the headwords; ExpectFormsTried runs the
 * rules against a recording finder and compares the full list of questions. With no headwords the
 * whole sequence is visible, and with some the search must end at the first hit.
 */
#include "morphology/english_rules.h"

#include <gtest/gtest.h>

#include "forms_case.h"

namespace vokabix {
namespace {

// In a two-word phrase the first word is varied while the second stays, then the second while the
// first is back in its original form: "pick apples" gives four forms for each. Words under four
// letters are not varied, so "looked up" stops after four. With three words only the first is
// varied.
class EnglishRulesForms : public testing::TestWithParam<FormsCase> {};

TEST_P(EnglishRulesForms, TriesEachStepsFormUntilOneIsAHeadword) {
    ExpectFormsTried(EnglishRules(), GetParam());
}

// A varied word is asked for four times: as it stands, with its ending shortened, without a final
// e, and with a doubled consonant undone or a final i made y. Thus "stopped" gives "stoppe",
// "stopp", "stop". A step that does not apply repeats the previous form, which is why "going"
// appears four times; those repeats are part of the expected order.
const FormsCase kCases[] = {
    {"DoubledConsonantAfterEd", "stopped", {}, {}, {"stopped", "stoppe", "stopp", "stop"}},
    {"IesBecomesY", "cities", {}, {}, {"cities", "citie", "citi", "city"}},
    {"IngBecomesE", "making", {}, {}, {"making", "make", "mak", "mak"}},
    {"IngWithDoubledConsonant", "running", {}, {}, {"running", "runne", "runn", "run"}},
    {"IedBecomesY", "tried", {}, {}, {"tried", "trie", "tri", "try"}},
    {"YIsAVowel", "played", {}, {}, {"played", "playe", "play", "play"}},
    {"Superlative", "biggest", {}, {}, {"biggest", "bigge", "bigg", "big"}},
    {"Comparative", "bigger", {}, {}, {"bigger", "bigge", "bigg", "big"}},
    {"ComparativeOfY", "happier", {}, {}, {"happier", "happie", "happi", "happy"}},
    {"Es", "boxes", {}, {}, {"boxes", "boxe", "box", "box"}},
    {"FourLettersAreVaried", "goes", {}, {}, {"goes", "goe", "go", "go"}},
    {"IngNeedsSixLetters", "going", {}, {}, {"going", "going", "going", "going"}},
    {"SixLettersEndingInIng", "string", {}, {}, {"string", "stre", "str", "str"}},
    {"ThreeLettersAreNotVaried", "was", {}, {}, {}},
    {"EmptyText", "", {}, {}, {}},
    {"PluralS", "tests", {}, {}, {"tests", "test", "test", "test"}},
    {"UndoublingStaysInsideWord", "best", {}, {}, {"best", "be", "b", "b"}},
    {"EdAfterDoubledD", "added", {}, {}, {"added", "adde", "add", "ad"}},
    {"StopsAtFirstHeadword", "making", {}, {"make", "mak"}, {"making", "make"}},
    {"FirstFormMayBeTheHit", "sees", {}, {"sees", "see"}, {"sees"}},
    {"UpperCaseMatchesNoRule", "STOPPED", {}, {}, {"STOPPED", "STOPPED", "STOPPED", "STOPPED"}},
    {"OtherScriptsPassThrough", "ничего", {}, {}, {"ничего", "ничего", "ничего", "ничего"}},
    {"TrailingSpaceIsDropped", "looked ", {}, {}, {"looked", "looke", "look", "look"}},
    {"SpacesWithoutJointsAreOneWord",
     "look ups",
     {},
     {},
     {"look ups", "look up", "look up", "look up"}},
    {"PhraseVariesFirstWord",
     "looked up",
     {6},
     {},
     {"looked up", "looke up", "look up", "look up"}},
    {"PhraseWithIng", "taking off", {6}, {}, {"taking off", "take off", "tak off", "tak off"}},
    {"PhraseHitStops", "looked up", {6}, {"look up"}, {"looked up", "looke up", "look up"}},
    {"PhraseVariesSecondWordWithFreshCopy",
     "pick apples",
     {4},
     {},
     {"pick apples", "pick apples", "pick apples", "pick apples", "pick apples", "pick apple",
      "pick appl", "pick appl"}},
    {"ThreeWordPhraseVariesOnlyFirstWord",
     "turn it off",
     {4, 7},
     {},
     {"turn it off", "turn it off", "turn it off", "turn it off"}},
    {"ThreeWordPhraseWithInflection",
     "turned it off",
     {6, 9},
     {"turn it off"},
     {"turned it off", "turne it off", "turn it off"}},
    {"SpaceBeforeJointIsDropped",
     "looked  up",
     {7},
     {},
     {"looked up", "looke up", "look up", "look up"}},
    {"JointsOutsideTextVaryNothing", "looking", {20}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Table, EnglishRulesForms, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EnglishRules, FindBaseForm_WithoutDictionaryFindsNothing) {
    // A null dictionary is a permitted argument and gives a null result, even for a word the rules
    // could vary.
    EXPECT_EQ(EnglishRules().findBaseForm(nullptr, {u"stopped", {}}), nullptr);
}

}  // namespace
}  // namespace vokabix
