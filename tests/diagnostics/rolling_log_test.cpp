/*
 * Checks when a size-limited log sets its text aside and starts afresh, against a storage in
 * memory that counts how often its size is asked.
 */
#include "diagnostics/rolling_log.h"

#include <gtest/gtest.h>

#include "memory_log_storage.h"

namespace vokabix {
namespace {

TEST(RollingLog, RollsOverBeforeALineThatWouldPassTheLimit) {
    MemoryLogStorage storage;
    storage.current = "123456\n";
    RollingLog log(storage, 10);
    log.Append("ab\n");
    EXPECT_EQ(storage.current, "123456\nab\n");
    // The 7 bytes at the start and these 3 filled the limit of 10 exactly; two more would pass it.
    log.Append("c\n");
    EXPECT_EQ(storage.previous, (std::vector<std::string>{"123456\nab\n"}));
    EXPECT_EQ(storage.current, "c\n");
    EXPECT_EQ(storage.sizeQueries, 1);
}

TEST(RollingLog, ALineLongerThanTheLimitStillGoesInAnEmptyLog) {
    MemoryLogStorage storage;
    RollingLog log(storage, 4);
    log.Append("too long\n");
    EXPECT_EQ(storage.current, "too long\n");
    EXPECT_TRUE(storage.previous.empty());
    log.Append("x\n");
    EXPECT_EQ(storage.current, "x\n");
}

TEST(RollingLog, AFailedAppendReadsTheSizeAgain) {
    MemoryLogStorage storage;
    RollingLog log(storage, 100);
    log.Append("a\n");
    storage.failing = true;
    log.Append("b\n");
    storage.failing = false;
    // Text the log did not write itself: 99 + 2 bytes pass 100, so the roll shows the size was
    // asked anew.
    storage.current = std::string(99, 'x');
    log.Append("c\n");
    EXPECT_EQ(storage.current, "c\n");
    EXPECT_EQ(storage.sizeQueries, 2);
}

}  // namespace
}  // namespace vokabix
