/*
 * Exercises a pool of raw memory blocks directly, then through NodePoolAllocator as the node
 * source of a std::set. Allocate and Deallocate both take a size, and the tests hand back the size
 * they asked for. Each pool ends with Release, once its blocks are no longer used.
 */
#include "dictionaries/node_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace vokabix {
namespace {

TEST(NodePool, ReusesFreedBlocks) {
    NodePool pool;
    void* first = pool.Allocate(64);
    void* second = pool.Allocate(64);
    EXPECT_NE(first, second);
    pool.Deallocate(first, 64);
    EXPECT_EQ(pool.Allocate(64), first);
    pool.Deallocate(second, 64);
    pool.Release();
}

TEST(NodePool, BlocksAreDistinctAlignedAndSpanChunks) {
    NodePool pool;
    std::set<std::uintptr_t> seen;
    std::vector<void*> blocks;
    for (int i = 0; i < 5000; ++i) {
        void* block = pool.Allocate(40);
        // Where the strictest alignment is 16, blocks packed 40 bytes apart would fail here, since
        // offset 40 is not a multiple of 16.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        EXPECT_TRUE(seen.insert(reinterpret_cast<std::uintptr_t>(block)).second);
        blocks.push_back(block);
    }
    // Writing every byte of every block shows (under the sanitizers) that none overlap
    // and none reach past their chunk.
    for (void* block : blocks) {
        std::fill_n(static_cast<unsigned char*>(block), 40, 0xAB);
    }
    for (void* block : blocks) {
        pool.Deallocate(block, 40);
    }
    pool.Release();
}

TEST(NodePool, OtherSizesComeFromTheHeap) {
    NodePool pool;
    // Byte pointers make next - node count bytes; with the 200 bytes in between, the gap would be
    // at least 264.
    auto* node = static_cast<unsigned char*>(pool.Allocate(64));
    auto* other = static_cast<unsigned char*>(pool.Allocate(200));
    auto* next = static_cast<unsigned char*>(pool.Allocate(64));
    // The odd size took no room from the chunk; the sanitizers check its whole length.
    EXPECT_EQ(next - node, 64);
    std::fill_n(other, 200, 0xCD);
    pool.Deallocate(other, 200);
    pool.Deallocate(next, 64);
    pool.Deallocate(node, 64);
    pool.Release();
}

TEST(NodePoolAllocator, ServesAnOrderedSet) {
    NodePool pool;
    {
        // The inner scope destroys the set, which gives its nodes back, before the pool is
        // released.
        std::set<int, std::less<>, NodePoolAllocator<int>> numbers{std::less<>(),
                                                                   NodePoolAllocator<int>(pool)};
        for (int i = 0; i < 3000; ++i) {
            // 7919 and 3000 share no factor, so each value from 0 to 2999 comes once, scattered:
            // 0, 1919, 838 and so on.
            numbers.insert((i * 7919) % 3000);
        }
        for (int i = 0; i < 3000; i += 2) {
            numbers.erase(i);
        }
        for (int i = 0; i < 3000; i += 2) {
            numbers.insert(i);
        }
        EXPECT_EQ(numbers.size(), 3000u);
        EXPECT_EQ(*numbers.begin(), 0);
        EXPECT_EQ(*numbers.rbegin(), 2999);
    }
    pool.Release();
}

TEST(NodePoolAllocator, WithoutAPoolUsesTheHeap) {
    std::set<int, std::less<>, NodePoolAllocator<int>> numbers;
    for (int i = 0; i < 100; ++i) {
        numbers.insert(99 - i);
    }
    EXPECT_EQ(numbers.size(), 100u);
    EXPECT_EQ(*numbers.begin(), 0);
}

}  // namespace
}  // namespace vokabix
