/*
 * Checks that a queued log accounts for every line, from one thread or from four. The log lives in
 * an inner scope because its destructor finishes the writing, and the storage is read after that.
 */
#include "diagnostics/queued_log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "memory_log_storage.h"

namespace vokabix {
namespace {

// Splits at \n alone, so the \r of each line end stays and appears in the expected texts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Past the time stamp.
        lines.push_back(line.substr(line.find('Z') + 2));
    }
    return lines;
}

TEST(QueuedLog, WritesEveryLineInOrderByTheEnd) {
    MemoryLogStorage storage;
    {
        QueuedLog log(storage, 1 << 20);
        for (int i = 0; i < 100; ++i) {
            log.Write("save", std::to_string(i));
        }
    }
    const std::vector<std::string> lines = Lines(storage.current);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "save: 0\r");
    EXPECT_EQ(lines.back(), "save: 99\r");
}

// Many threads at once, as the loader, the window and the capture may: every line whole.
TEST(QueuedLog, LinesFromManyThreadsStayWhole) {
    MemoryLogStorage storage;
    {
        QueuedLog log(storage, 1 << 20);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&log, t] {
                for (int i = 0; i < 50; ++i) {
                    log.Write("thread", std::to_string(t) + " line " + std::to_string(i));
                }
            });
        }
        for (std::thread& thread : threads) {
            // The threads hold a reference to the log, so they must end before it leaves the
            // scope.
            thread.join();
        }
    }
    std::size_t whole = 0;
    std::size_t dropped = 0;
    for (const std::string& line : Lines(storage.current)) {
        if (line.starts_with("thread: ")) {
            ++whole;
        } else {
            // The log may drop lines but must report how many, in a line of its own. The number
            // starts at offset 5, behind "log: ", and written and dropped lines together make 4 *
            // 50 = 200.
            ASSERT_TRUE(line.starts_with("log: ")) << line;
            dropped += std::stoul(line.substr(5));
        }
    }
    EXPECT_EQ(whole + dropped, 200u);
}

}  // namespace
}  // namespace vokabix
