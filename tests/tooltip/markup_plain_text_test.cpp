/*
 * Checks the text left when markup is parsed and its tree is flattened by PlainText, as a
 * comparison of UTF-8 strings. The parser is part of the path, so whitespace and broken tags
 * arrive here already treated by its rules.
 */
#include "tooltip/markup_plain_text.h"

#include <gtest/gtest.h>

#include "text/utf8.h"
#include "tooltip/markup_parser.h"

namespace vokabix {
namespace {

struct PlainCase {
    const char* name;
    const char* markup;
    const char* text;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
    *out << c.name;
}

class PlainTextCases : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextCases, DropsTagsAndEndsLinesAtBreaks) {
    EXPECT_EQ(Utf16ToUtf8(PlainText(ParseMarkup(Utf8ToUtf16(GetParam().markup)))), GetParam().text);
}

// Line ends come out as CR LF even where the input has a lone LF. Cells end lines too, but the
// empty cell and the break behind the icon add no blank line: "1/3" follows directly. The 3 in
// <br=3> does not add lines, and spaces on either side of a line end vanish.
const PlainCase kCases[] = {
    {"Translation",
     "<table><tr><td><span class=word><b>turn</b></span><br=3><span class=value>• вращать\r\n• "
     "поворачивать</span></td><td width=7></td><td align=center><icon handle=1 width=16 "
     "height=16><br><span class=count>1/3</span></td></tr></table>",
     "turn\r\n• вращать\r\n• поворачивать\r\n1/3"},
    {"DictionaryInformation",
     "<b>Общий</b>\nСодержит 5 статей<br>Источник: <a href=http://x.org>http://x.org</a>",
     "Общий\r\nСодержит 5 статей\r\nИсточник: http://x.org"},
    {"NotFound", "<span class=value>Слово \"qwe\" не найдено в словаре</span>",
     "Слово \"qwe\" не найдено в словаре"},
    {"PlainText", "one\r\ntwo", "one\r\ntwo"},
    {"Entities", "<b>a &lt;b&gt; &amp; c</b>", "a <b> & c"},
    {"TextAroundTable", "before<table><tr><td>in</td><td>side</td></tr></table>after",
     "before\r\nin\r\nside\r\nafter"},
    {"BrokenMarkupStaysVisible", "<b>a<b</b> <i>", "a<b <i>"},
    {"SpacesBeforeLineEndsVanish", "a <br> b ", "a\r\nb"},
};
INSTANTIATE_TEST_SUITE_P(All, PlainTextCases, testing::ValuesIn(kCases));

}  // namespace
}  // namespace vokabix
