#include "import/headword_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vokabix {
namespace {

// Grown from nothing and reserved ahead alike, every headword added is found under its
// own number, and none of its near neighbours is.
TEST(HeadwordTableTest, FindsEveryAddedHeadwordAndNothingElse) {
    std::vector<std::string> headwords;
    for (int i = 0; i < 5000; ++i) {
        headwords.push_back("word" + std::to_string(i));
    }
    for (const bool reserved : {false, true}) {
        const HeadwordTable::HeadwordOf headwordOf = [&headwords](std::size_t entry) {
            return std::string_view(headwords[entry]);
        };
        HeadwordTable table;
        if (reserved) {
            table.Reserve(headwords.size(), headwordOf);
        }
        EXPECT_EQ(table.Find("word0", headwordOf), std::nullopt);
        for (const std::string& headword : headwords) {
            table.Add(headword, headwordOf);
        }
        for (std::size_t i = 0; i < headwords.size(); ++i) {
            ASSERT_EQ(table.Find(headwords[i], headwordOf), i) << headwords[i];
            ASSERT_EQ(table.Find(headwords[i] + "x", headwordOf), std::nullopt) << headwords[i];
        }
        EXPECT_EQ(table.Find("word", headwordOf), std::nullopt);
        EXPECT_EQ(table.Find("", headwordOf), std::nullopt);
        // Emptied, it numbers from 0 again.
        table.Clear();
        EXPECT_EQ(table.Find(headwords[0], headwordOf), std::nullopt);
        table.Add(headwords[0], headwordOf);
        EXPECT_EQ(table.Find(headwords[0], headwordOf), 0u);
        EXPECT_EQ(table.Find(headwords[1], headwordOf), std::nullopt);
    }
}

}  // namespace
}  // namespace vokabix
