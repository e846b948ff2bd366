/*
 * Reads DSL text through the fixture's Read and compares the entries or the error message. One
 * large sample covers the markup and is read in several encodings against a single expected list;
 * the smaller tests each isolate one rule or failure. Line and byte numbers in the messages are
 * checked exactly, so they depend on the literal inputs.
 */
#include "import/dsl_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "import/one_file_reader_fixture.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

using Entry = RecordingSink::Entry;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Colo(u)r and {to }paint share one article, and the part in braces is dropped. A line with "@"
// and text opens an entry of its own; a bare "@" returns to the main article, so hue still belongs
// to it. The last article is indented with spaces and ends in CR LF.
constexpr std::string_view kSample =
    "#NAME \"Sample DSL\"\n"
    "#INDEX_LANGUAGE \"English\"\n"
    "#CONTENTS_LANGUAGE \"Russian\"\n"
    "\n"
    "colo(u)r\n"
    "{to }paint\n"
    "\t[m1][b]1.[/b] [trn]цвет[/trn] {{a comment}}[/m]\n"
    "\t[m2][ex][lang id=1033]the ~ red[/lang] — красный цвет[/ex][/m]\n"
    "\t[m1][p]разг.[/p] [i]краска[/i] \\[sic\\] [s]color.wav[/s][/m]\n"
    "\t@ true colo(u)rs\n"
    "\t[m1]истинное лицо[/m]\n"
    "\t@\n"
    "\t[m1]<<hue>>[/m]\n"
    "{{ a comment\n"
    "over lines }}\n"
    "hue\n"
    "  [m1][c red]оттенок[/c] [com](цвета)[/com][/m]\r\n";

// The inner entry comes before the headwords around it, whose article goes on after it. The "~"
// becomes the first headword, so even paint has "the colour red".
const std::vector<Entry> kSampleEntries = {
    {"true colours", {"истинное лицо"}},
    {"true colors", {"истинное лицо"}},
    {"colour", {"1. цвет", "the colour red — красный цвет", "разг. краска [sic]", "hue"}},
    {"color", {"1. цвет", "the colour red — красный цвет", "разг. краска [sic]", "hue"}},
    {"paint", {"1. цвет", "the colour red — красный цвет", "разг. краска [sic]", "hue"}},
    {"hue", {"оттенок (цвета)"}},
};

class DslReaderTest : public OneFileReaderFixture {
protected:
    DslReaderTest() : OneFileReaderFixture("sample.dsl", &ReadDsl) {}
};

TEST_F(DslReaderTest, Read_ResolvesMarkupInEveryEncoding) {
    const std::string utf8(kSample);
    const struct {
        const char* name;
        std::string bytes;
    } encodings[] = {
        {"UTF-8", utf8},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16LE", Utf16LeWithMark(utf8)},
        {"Windows-1251", TextToBytes(Utf8ToUtf16(utf8), 1251).bytes},
    };
    for (const auto& encoding : encodings) {
        RecordingSink sink;
        ASSERT_EQ(Read(encoding.bytes, sink), std::nullopt) << encoding.name;
        EXPECT_EQ(sink.Entries(), kSampleEntries) << encoding.name;
        EXPECT_EQ(sink.Info().title, u"Sample DSL") << encoding.name;
        EXPECT_EQ(sink.Info().morphology, "English") << encoding.name;
    }
}

TEST_F(DslReaderTest, Read_GivesEveryOptionalPartWithAndWithout) {
    ASSERT_EQ(Read("(to )tak(e)\n\tнечто\n"), std::nullopt);
    std::vector<std::string> headwords;
    for (const Entry& entry : sink_.Entries()) {
        headwords.push_back(entry.headword);
    }
    EXPECT_THAT(headwords, UnorderedElementsAre("to take", "to tak", "take", "tak"));
    // Two optional parts give four headwords. The full form has to come first; the order of the
    // others is left open.
    EXPECT_EQ(headwords.front(), "to take");
}

TEST_F(DslReaderTest, Read_StartsALineAtEveryMarginTagAndExample) {
    ASSERT_EQ(Read("run\n\t[m1]1) бег[/m][m2]2) пробег [ex]a run[/ex] ещё[/m]\n"), std::nullopt);
    EXPECT_EQ(sink_.Entries(),
              (std::vector<Entry>{{"run", {"1) бег", "2) пробег", "a run", "ещё"}}}));
}

TEST_F(DslReaderTest, Read_KeepsBracketsThatNoTagCloses) {
    // The closed [b] pair is removed as a tag, while the escaped bracket is plain text and does
    // not close "[three".
    ASSERT_EQ(Read("w[ord [\n\t[b]one[/b] [two [three \\] four\n"), std::nullopt);
    EXPECT_EQ(sink_.Entries(), (std::vector<Entry>{{"w[ord [", {"one [two [three ] four"}}}));
}

TEST_F(DslReaderTest, Read_FailsNamingTheLineOfBrokenInput) {
    // An unclosed comment is reported at the line where it opens, not at the end of the file.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"\tорфан\nword\n\tслово\n", "sample.dsl: line 1: article text before any headword"},
        {"word\n\tслово {{ never\nclosed\n",
         "sample.dsl: line 2: the comment \"{{\" is never closed"},
        {"word\n\tслово\nlast\n", "sample.dsl: line 3: the file ends after a headword"},
    };
    for (const auto& item : cases) {
        const auto error = Read(item.text);
        ASSERT_TRUE(error) << item.text;
        EXPECT_THAT(error->message, HasSubstr(item.expected));
    }
}

TEST_F(DslReaderTest, Read_FailsOnUtf16CutInHalfACharacter) {
    // The mark takes bytes 0 and 1, "word" with its break 2 to 11, the tab 12 and 13, and three
    // letters 14 to 19. Cutting at 21 leaves byte 20 as half a character.
    const auto error = Read(Utf16LeWithMark("word\n\tслово\n").substr(0, 21));
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.dsl: byte 20: "));
}

}  // namespace
}  // namespace vokabix
