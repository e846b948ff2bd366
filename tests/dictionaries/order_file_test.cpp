/*
 * Checks both directions of the order file: bytes in the thread's code page become UTF-16 lines,
 * and names become CR LF lines. Writing adds ".dic" but reading keeps it, so "b" comes back as
 * "b.dic".
 */
#include "dictionaries/order_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_bytes.h"

namespace vokabix {
namespace {

using Lines = std::vector<std::u16string>;

TEST(ReadOrderLines, SplitsAtLineFeedsDroppingOneCr) {
    EXPECT_EQ(ReadOrderLines("b.dic\r\na.dic\nc.dic"), (Lines{u"b.dic", u"a.dic", u"c.dic"}));
    // Only the CR next to the line feed goes, and the final line feed starts no empty line.
    EXPECT_EQ(ReadOrderLines("a.dic\r\r\n"), (Lines{u"a.dic\r"}));
    EXPECT_EQ(ReadOrderLines(""), Lines{});
}

TEST(ReadOrderLines, DecodesTheThreadCodePage) {
    EXPECT_EQ(ReadOrderLines(Cp1251("Словарь.dic\r\n")), (Lines{u"Словарь.dic"}));
}

TEST(ReadOrderLines, StopsAtTheFirstLineOverTheLimit) {
    const std::string longest(kMaxOrderLineLength, 'x');
    const std::string tooLong(kMaxOrderLineLength + 1, 'y');
    const Lines lines = ReadOrderLines("a.dic\r\n" + longest + "\r\n" + tooLong + "\r\nb.dic\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].size(), kMaxOrderLineLength);
}

TEST(OrderFileContents, WritesEachNameWithExtensionAndCrLf) {
    EXPECT_EQ(OrderFileContents({u"b", u"Словарь"}), "b.dic\r\n" + Cp1251("Словарь.dic\r\n"));
    EXPECT_EQ(OrderFileContents({}), "");
}

}  // namespace
}  // namespace vokabix
