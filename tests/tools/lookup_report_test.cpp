/*
 * Compares the full output of LookupJson, LookupText and TraceLine with expected strings. Two
 * constants, a candidate list and a pair of results for "turn off" and "turn", feed both the JSON
 * and the text tests, so a change to them alters several expectations.
 */
#include "lookup_report.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

const CandidateList kTurnCandidates{{u"turn off", {4}}, {u"turn", {}}};

// The first result gives no step and is reported as "rules"; the second names its step.
const std::vector<FoundTranslation> kTwoResults{
    {u"en-ru", u"Англо-русский", u"turn off", u"выключать\tсворачивать"},
    {u"en-ru", u"Англо-русский", u"turn", u"поворачивать", LookupStep::IrregularForm},
};

TEST(LookupReport, JsonListsCandidatesAndResultsInOrder) {
    EXPECT_EQ(LookupJson(kTurnCandidates, nullptr, kTwoResults),
              R"({"candidates":[{"text":"turn off","joints":[4]},{"text":"turn","joints":[]}],)"
              R"("results":[{"dictionary":"en-ru","headword":"turn off",)"
              R"("translation":["выключать","сворачивать"],"step":"rules"},)"
              R"({"dictionary":"en-ru","headword":"turn","translation":["поворачивать"],)"
              R"("step":"irregular"}]})");
}

TEST(LookupReport, JsonPutsTriedBetweenCandidatesAndResults) {
    const std::vector<TriedForm> tried{{u"ru-en", u"столы"},
                                       {u"ru-en", u"стол", LookupStep::YoSpelling}};
    EXPECT_EQ(LookupJson({{u"столы", {}}}, &tried, {}),
              R"({"candidates":[{"text":"столы","joints":[]}],)"
              R"("tried":[{"dictionary":"ru-en","form":"столы","step":"rules"},)"
              R"({"dictionary":"ru-en","form":"стол","step":"yo"}],)"
              R"("results":[]})");
    // The tried list is passed by pointer: null leaves the key out, as in the test above, while a
    // pointer to an empty list still writes "tried":[].
    const std::vector<TriedForm> none;
    EXPECT_EQ(LookupJson({}, &none, {}), R"({"candidates":[],"tried":[],"results":[]})");
}

TEST(LookupReport, TextShowsEveryResultWithItsCounter) {
    EXPECT_EQ(LookupText(kTurnCandidates, kTwoResults),
              "turn off  [Англо-русский]  1/2\n"
              "\u2022 выключать\n"
              "\u2022 сворачивать\n"
              "\n"
              "turn  [Англо-русский]  2/2\n"
              "\u2022 поворачивать\n");
}

TEST(LookupReport, TextOfASingleResultHasNoCounter) {
    // An empty translation still prints its bullet line, with nothing after the bullet.
    EXPECT_EQ(LookupText({{u"word", {}}}, {{u"d", u"Словарь", u"word", u""}}),
              "word  [Словарь]\n\u2022 \n");
}

TEST(LookupReport, TextWithoutResultsIsTheNotFoundSentenceForTheLookedUpWord) {
    // The sentence names xyzzy, the last and shorter candidate, and not "xyzzy plugh". With no
    // candidates there is no word to name, so the text is empty.
    EXPECT_EQ(LookupText({{u"xyzzy plugh", {5}}, {u"xyzzy", {}}}, {}),
              "Слово \"xyzzy\" не найдено в словаре\n");
    EXPECT_EQ(LookupText({}, {}), "");
}

TEST(LookupReport, TraceLineNamesTheStepOfAVariant) {
    EXPECT_EQ(TraceLine({u"en-ru", u"go"}), "find en-ru: go\n");
    EXPECT_EQ(TraceLine({u"en-ru", u"go", LookupStep::IrregularForm}),
              "find en-ru: go (irregular)\n");
    EXPECT_EQ(TraceLine({u"en-ru", u"cafe", LookupStep::WithoutAccents}),
              "find en-ru: cafe (accents)\n");
}

}  // namespace
}  // namespace vokabix
