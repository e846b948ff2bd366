/*
 * Guards the Russian rule table against accidental edits by checking its row count, its ending
 * lengths, its number of replacements and that no ending is repeated.
 */
#include "morphology/russian_rule_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vokabix {
namespace {

std::vector<std::u16string_view> Parts(std::u16string_view list) {
    std::vector<std::u16string_view> parts;
    while (!list.empty()) {
        // Without a comma find returns npos, which min turns into the list's size, so the last
        // part runs to the end. For "ть,,сть" the parts are "ть" and "сть".
        const std::size_t comma = std::min(list.find(u','), list.size());
        if (comma > 0) {
            parts.push_back(list.substr(0, comma));
        }
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return parts;
}

TEST(RussianRuleTable, HasTheKnownShape) {
    const auto table = RussianRuleTable();
    std::map<std::size_t, int> rowsByLength;
    std::size_t replacements = 0;
    int rowsOfferingNoEnding = 0;
    for (const RussianRuleRow& row : table) {
        ++rowsByLength[row.ending.size()];
        const auto parts = Parts(row.replacements);
        replacements += parts.size();
        // Adds one per row however often "#" occurs in it.
        rowsOfferingNoEnding += std::ranges::count(parts, u"#") > 0;
    }
    EXPECT_EQ(table.size(), 616u);
    // The counts add up to the 616 rows, so a changed row count must also be reflected here.
    const std::map<std::size_t, int> expectedByLength{{1, 20},  {2, 97}, {3, 145}, {4, 152},
                                                      {5, 109}, {6, 75}, {7, 18}};
    EXPECT_EQ(rowsByLength, expectedByLength);
    EXPECT_EQ(replacements, 1170u);
    EXPECT_EQ(rowsOfferingNoEnding, 27);
}

TEST(RussianRuleTable, NoEndingOccursTwice) {
    std::set<std::u16string_view> endings;
    for (const RussianRuleRow& row : RussianRuleTable()) {
        EXPECT_TRUE(endings.insert(row.ending).second);
    }
}

}  // namespace
}  // namespace vokabix
