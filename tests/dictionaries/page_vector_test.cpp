/*
 * Compares a PageVector with a std::vector given the same values, through growth, a reserve
 * midway, a bulk append and a clear.
 */
#include "dictionaries/page_vector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vokabix {
namespace {

// Growth copies what came before; reserving past the size keeps it too.
TEST(PageVector, KeepsEveryItemInOrderAcrossGrowthAndAppends) {
    PageVector<std::uint64_t> items;
    std::vector<std::uint64_t> expected;
    for (std::uint64_t i = 0; i < 20'000; ++i) {
        items.push_back(i * 7);
        expected.push_back(i * 7);
        if (i == 5000) {
            // 5001 items are already in, so the reserve has contents to keep.
            items.reserve(100'000);
        }
    }
    const std::vector<std::uint64_t> more = {1, 2, 3};
    items.Append(more);
    expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(std::vector<std::uint64_t>(items.begin(), items.end()), expected);
    items.clear();
    EXPECT_TRUE(items.empty());
    items.push_back(9);
    // The first item was 0 before the clear, so 9 shows that filling restarts at the front.
    EXPECT_EQ(items.Items().front(), 9u);
}

}  // namespace
}  // namespace vokabix
