#include "dictionaries/object_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace vokabix {
namespace {

struct Item {
    std::uint64_t a;
    std::uint64_t b;
    std::uint64_t c;
};

TEST(ObjectPool, ObjectsStayWhereTheyWereMadeAcrossChunks) {
    ObjectPool<Item> pool;
    std::vector<Item*> items;
    for (std::uint64_t i = 0; i < 10'000; ++i) {
        items.push_back(pool.Create(Item{i, i * 2, i * 3}));
    }
    std::set<Item*> distinct(items.begin(), items.end());
    EXPECT_EQ(distinct.size(), items.size());
    for (std::uint64_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->a, i);
        EXPECT_EQ(items[i]->c, i * 3);
    }
    pool.Clear();
}

TEST(ObjectPool, ReusesDestroyedObjectsWithoutDisturbingTheOthers) {
    ObjectPool<Item> pool;
    Item* first = pool.Create(Item{1, 1, 1});
    Item* second = pool.Create(Item{2, 2, 2});
    pool.Destroy(first);
    Item* again = pool.Create(Item{3, 3, 3});
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->a, 3u);
    EXPECT_EQ(second->a, 2u);
    pool.Clear();
    EXPECT_NE(pool.Create(Item{4, 4, 4}), nullptr);
}

}  // namespace
}  // namespace vokabix
