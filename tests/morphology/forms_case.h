#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "morphology/morphology_rules.h"
#include "recording_finder.h"

namespace vokabix {

// A candidate, the dictionary's headwords and the forms the rules must try, in order.
struct FormsCase {
    const char* name;
    const char* text;
    std::vector<std::int32_t> joints;
    std::vector<std::string> headwords;
    std::vector<std::string> tried;
};

inline void PrintTo(const FormsCase& c, std::ostream* out) {
    *out << c.name;
}

// The search stops at the first form found, so the result is the entry of the last
// form tried when that is a headword, and none otherwise.
inline void ExpectFormsTried(const MorphologyRules& rules, const FormsCase& c) {
    const RecordingFinder dictionary(c.headwords);
    const DictEntry* found = rules.findBaseForm(&dictionary, {Utf8ToUtf16(c.text), c.joints});
    EXPECT_EQ(dictionary.tried(), c.tried);
    const DictEntry* expected = c.tried.empty() ? nullptr : dictionary.EntryFor(c.tried.back());
    EXPECT_EQ(found, expected);
}

}  // namespace vokabix
