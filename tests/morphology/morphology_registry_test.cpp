/*
 * Checks the lookup of rule sets by language name and that the sets it returns really work. A
 * table of names covers matches in any case and near misses, which must give null. The last test
 * holds the registry to being a single shared object, then runs a Russian and an English search
 * through it against a recording dictionary.
 */
#include "morphology/morphology_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "case_text.h"
#include "recording_finder.h"

namespace vokabix {
namespace {

struct NameCase {
    std::u16string name;
    const char16_t* found;  // the name of the rule set found, or none
};

// A null found must not become a string_view, which would read through the pointer, so it is
// printed as "nothing".
void PrintTo(const NameCase& tested, std::ostream* out) {
    *out << CaseText(tested.name) << " finds "
         << (tested.found != nullptr ? CaseText(std::u16string_view(tested.found)) : "nothing");
}

class MorphologyRegistryFindByName : public testing::TestWithParam<NameCase> {};

TEST_P(MorphologyRegistryFindByName, MatchesNamesInAnyCase) {
    const MorphologyRules* rules = MorphologyRegistry::Instance().findByName(GetParam().name);
    if (GetParam().found == nullptr) {
        EXPECT_EQ(rules, nullptr);
    } else {
        // Ends the test on null, before the next line dereferences the pointer.
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(rules->name(), GetParam().found);
    }
}

// The whole name must match: a missing letter, a bare prefix, a trailing space and the language's
// own name for itself all find nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, MorphologyRegistryFindByName,
    testing::Values(NameCase{u"English", u"English"}, NameCase{u"english", u"English"},
                    NameCase{u"ENGLISH", u"English"}, NameCase{u"Russian", u"Russian"},
                    NameCase{u"RUSSIAN", u"Russian"}, NameCase{u"rUsSiAn", u"Russian"},
                    NameCase{u"Englsh", nullptr}, NameCase{u"Russia", nullptr},
                    NameCase{u"Russian ", nullptr}, NameCase{u"", nullptr},
                    NameCase{u"Русский", nullptr}));

TEST(MorphologyRegistry, IsBuiltOnceWithWorkingRuleSets) {
    const MorphologyRegistry& registry = MorphologyRegistry::Instance();
    EXPECT_EQ(&registry, &MorphologyRegistry::Instance());
    EXPECT_EQ(registry.findByName(u"english"), registry.findByName(u"English"));

    // Both languages share one finder. Its entries are markers compared by address, so the
    // expected ones must come from this same object.
    const RecordingFinder dictionary({"стол", "stop"});
    EXPECT_EQ(registry.findByName(u"Russian")->findBaseForm(&dictionary, {u"столами", {}}),
              dictionary.EntryFor("стол"));
    EXPECT_EQ(registry.findByName(u"English")->findBaseForm(&dictionary, {u"stopped", {}}),
              dictionary.EntryFor("stop"));
}

}  // namespace
}  // namespace vokabix
