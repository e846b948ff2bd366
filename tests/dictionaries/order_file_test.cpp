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

// A line over the limit is passed over; the names after it still count, so that the next
// save does not shorten the order for good.
TEST(ReadOrderLines, PassesOverALineOverTheLimit) {
    const std::string longest(kMaxOrderLineLength, 'x');
    const std::string tooLong(kMaxOrderLineLength + 1, 'y');
    const Lines lines = ReadOrderLines("a.dic\r\n" + longest + "\r\n" + tooLong + "\r\nb.dic\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].size(), kMaxOrderLineLength);
    EXPECT_EQ(lines[2], u"b.dic");
}

// Names the thread code page cannot spell go in UTF-8 behind its mark, which readers of
// the code page alone take for no dictionary's name; the others stay as they were.
TEST(OrderFileContents, NamesOutsideTheCodePageRoundTripInUtf8) {
    const std::vector<std::u16string> names = {u"日本語", u"Словарь", u"Ελληνικά",
                                               u"\u043F\u00BB\u0457x"};
    const std::string contents = OrderFileContents(names);
    EXPECT_TRUE(contents.starts_with("\xEF\xBB\xBF\xE6\x97\xA5"));
    EXPECT_NE(contents.find("\r\n" + Cp1251("Словарь.dic\r\n")), std::string::npos);
    EXPECT_EQ(ReadOrderLines(contents),
              (Lines{u"日本語.dic", u"Словарь.dic", u"Ελληνικά.dic", u"\u043F\u00BB\u0457x.dic"}));
    EXPECT_EQ(ReadOrderLines(Cp1251("Словарь.dic\r\n")), (Lines{u"Словарь.dic"}));
}

TEST(OrderFileContents, LeavesOutANameWhoseLineWouldPassTheLimit) {
    const std::u16string fits(kMaxOrderLineLength - 4, u'x');
    const std::u16string tooLong(kMaxOrderLineLength - 3, u'x');
    EXPECT_EQ(ReadOrderLines(OrderFileContents({fits, tooLong, u"b"})),
              (Lines{fits + u".dic", u"b.dic"}));
}

TEST(OrderFileContents, WritesEachNameWithExtensionAndCrLf) {
    EXPECT_EQ(OrderFileContents({u"b", u"Словарь"}), "b.dic\r\n" + Cp1251("Словарь.dic\r\n"));
    EXPECT_EQ(OrderFileContents({}), "");
}

}  // namespace
}  // namespace vokabix
