/*
 * The tests check that a block is zeroed, writable and of the requested size, and that a move
 * passes on the same memory. The parameterized tests run once for each block size in the list
 * below, while the move test uses sizes of its own. Default construction and a size of zero are
 * covered as the empty cases.
 */
#include "files/page_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace vokabix {
namespace {

class PageMemorySizes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PageMemorySizes, EveryByteIsZeroAndWritable) {
    PageMemory memory(GetParam());
    ASSERT_NE(memory.data(), nullptr);
    ASSERT_EQ(memory.size(), GetParam());
    // Mismatches are counted and checked once after the loop, so a bad block gives one failure
    // instead of one for each byte.
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < memory.size(); ++i) {
        nonZero += memory.data()[i] != std::byte{0};
        // Each byte is read before it is overwritten, so this write cannot hide a byte that was
        // not zero.
        memory.data()[i] = std::byte{0x5A};
    }
    EXPECT_EQ(nonZero, 0u);
    EXPECT_EQ(memory.data()[memory.size() - 1], std::byte{0x5A});
#ifndef _WIN32
    // Alignment to a large page is expected only of blocks that are at least that large.
    if (GetParam() >= PageMemory::kLargePageBytes) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory.data()) % PageMemory::kLargePageBytes,
                  0u);
    }
#endif
}

TEST_P(PageMemorySizes, TouchingEveryPageKeepsItZero) {
    PageMemory memory(GetParam());
    memory.Touch();
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < memory.size(); ++i) {
        nonZero += memory.data()[i] != std::byte{0};
    }
    EXPECT_EQ(nonZero, 0u);
    PageMemory empty;
    empty.Touch();
    EXPECT_EQ(empty.data(), nullptr);
}

// Odd sizes, a small block, and large ones just at and past a large page.
INSTANTIATE_TEST_SUITE_P(Blocks, PageMemorySizes,
                         ::testing::Values(std::size_t{1}, std::size_t{4097}, std::size_t{64} << 10,
                                           PageMemory::kLargePageBytes,
                                           PageMemory::kLargePageBytes * 3 + 12345));

TEST(PageMemory, MovingHandsOverTheBlockAndLeavesTheSourceEmpty) {
    PageMemory first(PageMemory::kLargePageBytes);
    // The address is kept to show that both moves hand over the block itself and not a copy.
    std::byte* const block = first.data();
    block[10] = std::byte{7};
    PageMemory second(std::move(first));
    EXPECT_EQ(first.data(), nullptr);
    EXPECT_EQ(first.size(), 0u);
    EXPECT_EQ(second.data(), block);
    PageMemory third(4096);
    // The target already owns a block here, so this covers replacing one, unlike the move
    // construction above.
    third = std::move(second);
    EXPECT_EQ(third.data(), block);
    EXPECT_EQ(third.data()[10], std::byte{7});
    EXPECT_EQ(PageMemory().data(), nullptr);
    EXPECT_EQ(PageMemory(0).size(), 0u);
}

}  // namespace
}  // namespace vokabix
