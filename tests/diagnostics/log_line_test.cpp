/*
 * Fixes the form of one log line: the UTC time, the place, the reason and a closing CRLF, with
 * unfit bytes replaced and the length limited.
 */
#include "diagnostics/log_line.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

using namespace std::chrono;

// The extra 700 ms show that the time is cut and not rounded, as the lines expect second 53.
const system_clock::time_point kTime =
    sys_days(year(2027) / January / 4) + 9h + 34min + 53s + 700ms;

TEST(LogLine, IsTheTimeInUtcThenWhereAndWhy) {
    EXPECT_EQ(LogLine(kTime, "save", "order: access denied"),
              "2027-01-04 09:34:53Z save: order: access denied\r\n");
}

TEST(LogLine, KeepsUtf8AndMarksWhatWouldBreakTheLine) {
    struct Case {
        std::string_view reason;
        std::string_view written;
    };
    // Each rejected byte gives one question mark, so an overlong pair gives two, while the bracket
    // after the lone lead byte is kept.
    for (const Case& c : {
             Case{"словарь «Mueller»", "словарь «Mueller»"},
             Case{"two\r\nlines\ttab", "two??lines?tab"},
             Case{"\xC3(", "?("},              // a lead without its trail
             Case{"\xC0\xAF", "??"},           // overlong
             Case{"\xED\xA0\x80", "???"},      // a surrogate
             Case{"\xF4\x90\x80\x80", "????"}  // past U+10FFFF
         }) {
        EXPECT_EQ(LogLine(kTime, "w", c.reason),
                  "2027-01-04 09:34:53Z w: " + std::string(c.written) + "\r\n")
            << c.reason;
    }
}

TEST(LogLine, IsCutToItsLimitBetweenCharacters) {
    const std::string line = LogLine(kTime, "w", std::string(3000, 'x') + "ж");
    EXPECT_EQ(line.size(), kMaxLogLineBytes);
    EXPECT_TRUE(line.ends_with("x\r\n"));
    std::string cyrillic;
    for (int i = 0; i < 1000; ++i) {
        cyrillic += "ж";
    }
    const std::string cut = LogLine(kTime, "w", cyrillic);
    // The letter takes two bytes, so cutting between characters may leave the line a byte short of
    // the limit.
    EXPECT_LE(cut.size(), kMaxLogLineBytes);
    EXPECT_TRUE(cut.ends_with("ж\r\n")) << cut.substr(cut.size() - 6);
}

}  // namespace
}  // namespace vokabix
