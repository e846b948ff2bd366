/*
 * Checks the texts built from a study entry: the tab-separated record line and its way back, the
 * sentence cut out around a word, the first usable line of a translation, and the notes text for
 * Anki. Most checks are table driven: a case struct holds the input and the expected text, a
 * TEST_P body runs the function on it, and the instantiation below supplies the cases and their
 * names.
 */
#include "presentation/study_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace vokabix {
namespace {

// The braces fill StudyEntry by position: headword, form, translation, sentence, program, time.
// Reordering the struct's fields would silently shift the texts, since five of the six are UTF-16
// strings.
StudyEntry Entry(std::u16string headword, std::u16string translation, std::u16string sentence) {
    return {std::move(headword), u"form",        std::move(translation),
            std::move(sentence), u"notepad.exe", "2027-01-04 10:30"};
}

struct RecordCase {
    std::string name;
    StudyEntry entry;

    // GoogleTest finds this overload by argument-dependent lookup and prints the case name in
    // place of a dump of the object's bytes.
    friend void PrintTo(const RecordCase& tested, std::ostream* out) { *out << tested.name; }
};

class StudyRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(StudyRecords, SurviveTheLineWithSixFieldsAndNoLineBreak) {
    const std::string line = FormatStudyRecord(GetParam().entry);

    // Six fields need five separators, so a tab inside a field must be written as something else,
    // and an empty field still keeps its tab.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(ParseStudyRecord(line), GetParam().entry);
}

// The backslash case holds a literal backslash followed by t or n, which must not come back as a
// tab or line break. Its sentence also ends in a backslash, right before the next separator.
INSTANTIATE_TEST_SUITE_P(
    Fields, StudyRecords,
    testing::Values(
        RecordCase{"Plain", Entry(u"turn", u"вращать", u"Turn left.")},
        RecordCase{"TabInSentence", Entry(u"turn", u"вращать", u"Turn\tleft.")},
        RecordCase{"LineBreaksInSentence", Entry(u"turn", u"вращать", u"Turn\r\nleft\n.")},
        RecordCase{"BackslashesBeforeLetters", Entry(u"a\\tb", u"\\n", u"C:\\new\\table\\")},
        RecordCase{"Quotes", Entry(u"\"quoted\"", u"«ёлка»", u"He said \"turn\".")},
        RecordCase{"EmptyFields", StudyEntry{u"turn", u"", u"", u"", u"", ""}}),
    [](const auto& tested) { return tested.param.name; });

TEST(StudyRecord, LinesThatAreNotRecordsAreRefused) {
    // In order: five fields, seven fields, an unknown escape, a backslash with nothing after it,
    // and an empty line.
    for (const std::string line : {"a\tb\tc\td\te", "a\tb\tc\td\te\tf\tg", "a\tb\\x\tc\td\te\tf",
                                   "a\tb\tc\td\te\tf\\", ""}) {
        EXPECT_FALSE(ParseStudyRecord(line)) << line;
    }
}

struct SentenceCase {
    std::string name;
    std::u16string text;
    std::int32_t start;
    std::size_t maxUnits;
    std::u16string sentence;

    friend void PrintTo(const SentenceCase& tested, std::ostream* out) { *out << tested.name; }
};

class Sentences : public testing::TestWithParam<SentenceCase> {};

TEST_P(Sentences, AreCutAroundTheWord) {
    const SentenceCase& tested = GetParam();
    // The marked word is "turn" in each case, so its end lies four UTF-16 units after its start;
    // in "turns" the s stays outside.
    const auto end = static_cast<std::int32_t>(tested.start + 4);
    EXPECT_EQ(Utf16ToUtf8(SentenceAround({tested.text, tested.start, end}, tested.maxUnits)),
              Utf16ToUtf8(tested.sentence));
}

// In the bounded case "ddd turn eee" is exactly 12 units long, so the ellipses come on top of the
// limit. The last case passes the length 20 explicitly, because a string built from the bare
// literal would stop at its NUL and lose the hidden part.
INSTANTIATE_TEST_SUITE_P(
    Text, Sentences,
    testing::Values(
        SentenceCase{"MiddleSentence", u"One. Then turn left! Two?", 10, 300, u"Then turn left!"},
        SentenceCase{"FirstSentence", u"We turn here. Next.", 3, 300, u"We turn here."},
        SentenceCase{"NoTerminator", u"  we turn\there  ", 5, 300, u"we turn here"},
        SentenceCase{"WrappedLinesJoin", u"We\r\nturn\r\nhere. No.", 4, 300, u"We turn here."},
        SentenceCase{"DecimalPointGoesOn", u"Pay 3.5 turns now. X.", 8, 300, u"Pay 3.5 turns now."},
        SentenceCase{"LongSentenceBoundedAtSpaces", u"aaa bbb ccc ddd turn eee fff ggg hhh.", 16,
                     12, u"\u2026ddd turn eee\u2026"},
        SentenceCase{"TextEndsAtItsNul", std::u16string(u"We turn.\0Hidden text", 20), 3, 300,
                     u"We turn."}),
    [](const auto& tested) { return tested.param.name; });

TEST(FirstTranslationLine, SkipsEmptyLinesAndTrims) {
    // Besides the trimming, the two spaces after the comma become one.
    EXPECT_EQ(FirstTranslationLine(u"\r\n  вращать,  поворачивать \r\nоборот"),
              u"вращать, поворачивать");
    EXPECT_EQ(FirstTranslationLine(u"\n\n"), u"");
}

struct AnkiCase {
    std::string name;
    StudyEntry entry;
    std::string line;

    friend void PrintTo(const AnkiCase& tested, std::ostream* out) { *out << tested.name; }
};

class AnkiNotesLine : public testing::TestWithParam<AnkiCase> {};

TEST_P(AnkiNotesLine, IsQuotedWhereAnkiNeedsIt) {
    // With html:true Anki reads the fields as HTML, which is why the markup case below expects
    // &lt; and &amp; for characters of the entry.
    const std::string header = "#separator:tab\n#html:true\n#columns:Front\tBack\n";
    EXPECT_EQ(AnkiNotes({GetParam().entry}), header + GetParam().line + "\n");
}

// Quoting is decided per field: a tab in the sentence quotes the front and leaves the back bare. A
// quoted field doubles its inner quotes, so a translation that is itself in quotes ends up with
// three at either end.
INSTANTIATE_TEST_SUITE_P(
    Fields, AnkiNotesLine,
    testing::Values(AnkiCase{"Plain", Entry(u"turn", u"вращать", u"Turn left."),
                             "<b>turn</b><br>Turn left.\tвращать"},
                    AnkiCase{"NoSentence", Entry(u"turn", u"вращать", u""), "<b>turn</b>\tвращать"},
                    AnkiCase{"TabIsQuoted", Entry(u"turn", u"вращать", u"Turn\tleft."),
                             "\"<b>turn</b><br>Turn\tleft.\"\tвращать"},
                    AnkiCase{"QuotesAreDoubled",
                             Entry(u"turn", u"\"вращать\"", u"He said \"turn\"."),
                             "\"<b>turn</b><br>He said \"\"turn\"\".\"\t\"\"\"вращать\"\"\""},
                    AnkiCase{"NewlineIsQuoted", Entry(u"turn", u"вращать", u"Turn\nleft."),
                             "\"<b>turn</b><br>Turn\nleft.\"\tвращать"},
                    AnkiCase{"MarkupIsEscaped", Entry(u"a<b>", u"x & y", u"1 < 2 > 0"),
                             "<b>a&lt;b&gt;</b><br>1 &lt; 2 &gt; 0\tx &amp; y"}),
    [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace vokabix
