/*
 * Compares the JSON made by JsonString and JsonWriter with exact texts. The JsonString tests cover
 * escapes, letters outside ASCII and surrogates without a partner. The JsonWriter tests chain
 * calls and read Text(), which shows that the writer places the commas itself. StringsSplitAt must
 * also agree with writing the pieces from TranslationLines one at a time.
 */
#include "json_writer.h"

#include <gtest/gtest.h>
#include "case_text.h"
#include "translation_lines.h"

namespace vokabix {
namespace {

struct StringCase {
    std::u16string text;
    std::string json;
};

void PrintTo(const StringCase& tested, std::ostream* out) {
    *out << CaseText(tested.text);
}

class JsonStringCases : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonStringCases, EscapesWhatJsonNeedsAndKeepsEveryUnit) {
    EXPECT_EQ(JsonString(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    JsonString, JsonStringCases,
    ::testing::Values(
        StringCase{u"", "\"\""}, StringCase{u"turn off", "\"turn off\""},
        StringCase{u"стол", "\"стол\""}, StringCase{u"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        StringCase{u"a\tb\r\nc", R"("a\tb\r\nc")"},
        StringCase{std::u16string(u"\0\x01\x1F", 3), R"("\u0000\u0001\u001f")"},
        StringCase{u"\x7F\x85", R"("\u007f\u0085")"}, StringCase{u"</b>&<", "\"</b>&<\""},
        StringCase{u"\U0001F600", "\"\xF0\x9F\x98\x80\""}, StringCase{u"a\xD800z", R"("a\ud800z")"},
        StringCase{u"\xDC00\xD83D", R"("\udc00\ud83d")"},
        StringCase{u"\xD83D\xD83D\xDE00", "\"\\ud83d\xF0\x9F\x98\x80\""}));

// Long enough to cross the writer's chunks at every kind of unit: plain, two and three
// bytes of UTF-8, a short escape, a \u escape and a surrogate pair.
TEST(JsonString, LongTextKeepsEveryUnitAcrossChunks) {
    // These 7 UTF-16 units become 18 bytes of JSON.
    const std::u16string piece = u"aё€\"\x01\U0001F600";
    const std::string json = "aё€\\\"\\u0001\xF0\x9F\x98\x80";
    std::u16string text;
    std::string expected = "\"";
    for (int i = 0; i < 2000; ++i) {
        text += piece;
        expected += json;
        // Padding of 0 to 6 letters keeps moving the piece, so that chunk ends can fall on
        // different units of it.
        text += std::u16string(static_cast<std::size_t>(i % 7), u'x');
        expected += std::string(static_cast<std::size_t>(i % 7), 'x');
    }
    EXPECT_EQ(JsonString(text), expected + "\"");
}

// The translation lines of a result, written in one pass: a string for each piece between
// TABs, as TranslationLines cuts them.
TEST(JsonWriter, StringsSplitAtGivesOneStringForEachPiece) {
    // An empty text gives no strings at all, but a lone TAB gives two empty ones, and a TAB at the
    // end adds one more.
    const std::vector<std::pair<std::u16string, std::string>> cases{
        {u"", "[]"},
        {u"one", R"(["one"])"},
        {u"one\ttwo", R"(["one","two"])"},
        {u"\t", R"(["",""])"},
        {u"a\t\tb\t", R"(["a","","b",""])"},
        {u"\"q\"\tстол\n", R"(["\"q\"","стол\n"])"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(expected);
        JsonWriter json;
        json.BeginArray().StringsSplitAt(text, u'\t').EndArray();
        EXPECT_EQ(json.Text(), expected);
        JsonWriter byLines;
        byLines.BeginArray();
        for (const auto line : TranslationLines(text)) {
            byLines.String(line);
        }
        EXPECT_EQ(byLines.EndArray().Text(), expected);
    }
    JsonWriter after;
    // Split pieces join an array that already has elements, so a comma must come before "a". The
    // empty text adds nothing, not even a comma, and "y" follows "b".
    after.BeginArray().String(u"x").StringsSplitAt(u"a\tb", u'\t').StringsSplitAt(u"", u'\t');
    EXPECT_EQ(after.String(u"y").EndArray().Text(), R"(["x","a","b","y"])");
}

TEST(JsonWriter, SeparatesMembersAndElementsWithCommas) {
    JsonWriter json;
    json.BeginObject()
        .Key("name")
        .String(u"en-ru")
        .Key("entries")
        .Number(577)
        .Key("morphology")
        .Null()
        .Key("lines")
        .BeginArray()
        .String(u"a")
        .String(u"b")
        .EndArray()
        .Key("empty")
        .BeginArray()
        .EndArray()
        .Key("nested")
        .BeginArray()
        .BeginObject()
        .Key("x")
        .Number(-1)
        .EndObject()
        .BeginObject()
        .EndObject()
        .EndArray()
        .EndObject();
    // No comma may come between a key and its value, while a closed array or object counts as an
    // element and needs one before whatever follows it.
    EXPECT_EQ(json.Text(),
              R"({"name":"en-ru","entries":577,"morphology":null,"lines":["a","b"],"empty":[],)"
              R"("nested":[{"x":-1},{}]})");
}

}  // namespace
}  // namespace vokabix
