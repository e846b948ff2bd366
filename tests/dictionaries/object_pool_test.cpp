/*
 * Fills a typed pool, keeps the pointers Create returned and reads the objects back through them,
 * so an object that moved or was overwritten shows as a wrong value. The tests cover plain growth,
 * growth with GrowAhead switched on and off, and reuse after Destroy. Two of them also create an
 * object after Clear, which must leave the pool usable.
 */
#include "dictionaries/object_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // The set merges equal pointers, so a smaller size would mean that one address was given out
    // twice.
    std::set<Item*> distinct(items.begin(), items.end());
    EXPECT_EQ(distinct.size(), items.size());
    for (std::uint64_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->a, i);
        EXPECT_EQ(items[i]->c, i * 3);
    }
    pool.Clear();
}

// Past several large chunks, with the next one made on another thread, and on after
// growing ahead stops and drops the chunk made ahead.
TEST(ObjectPool, ObjectsMadeWhileGrowingAheadStayWhereTheyWereMade) {
    ObjectPool<Item> pool;
    pool.GrowAhead(true);
    std::vector<Item*> items;
    constexpr std::uint64_t kAhead = 500'000;
    constexpr std::uint64_t kAll = 600'000;
    for (std::uint64_t i = 0; i < kAll; ++i) {
        if (i == kAhead) {
            pool.GrowAhead(false);
        }
        items.push_back(pool.Create(Item{i, i * 2, i * 3}));
    }
    for (std::uint64_t i = 0; i < items.size(); ++i) {
        ASSERT_EQ(items[i]->a, i);
        ASSERT_EQ(items[i]->b, i * 2);
        ASSERT_EQ(items[i]->c, i * 3);
    }
    // Sorting brings equal addresses together but loses the link between index and value, so it
    // has to follow the value checks.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
    pool.GrowAhead(true);
    pool.Clear();
    EXPECT_NE(pool.Create(Item{1, 1, 1}), nullptr);
}

TEST(ObjectPool, ReusesDestroyedObjectsWithoutDisturbingTheOthers) {
    ObjectPool<Item> pool;
    Item* first = pool.Create(Item{1, 1, 1});
    Item* second = pool.Create(Item{2, 2, 2});
    pool.Destroy(first);
    Item* again = pool.Create(Item{3, 3, 3});
    // The new object takes the destroyed one's place, so first now points at the item holding 3.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->a, 3u);
    EXPECT_EQ(second->a, 2u);
    pool.Clear();
    EXPECT_NE(pool.Create(Item{4, 4, 4}), nullptr);
}

}  // namespace
}  // namespace vokabix
