#include "capture/edit_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_edit.h"

namespace vokabix {

// Found by argument-dependent lookup, so beside the type's namespace, not in this file's own.
void PrintTo(LineCopies copies, std::ostream* out) {
    *out << (copies == LineCopies::kWhole ? "LinesCopiedWhole" : "LinesCopiedCut");
}

namespace {

struct EditCase {
    std::string name;
    std::vector<std::u16string> lines;
    hook::ScreenPoint point;
    std::optional<std::int32_t> lineWanted;  // nullopt: nothing is read
    std::int32_t position = 0;

    friend void PrintTo(const EditCase& tested, std::ostream* out) { *out << tested.name; }
};

class EditLines : public testing::TestWithParam<std::tuple<EditCase, LineRead, LineCopies>> {};

// Lines are 16 pixels apart; the last one is as tall as the one above it, a control of
// one line as tall as its client area.
TEST(EditLineBox, IsTheRowsOfTheLineReadAcrossTheClientArea) {
    FakeEdit edit({u"first line", u"second line", u"third"});
    EditReader reader;
    ASSERT_TRUE(reader.Read(edit, FakeEdit::On(1, 2)));
    EXPECT_EQ(reader.LastLineBox(), (TipRect{50, 76, 450, 92}));
    ASSERT_TRUE(reader.Read(edit, FakeEdit::On(2, 2)));
    EXPECT_EQ(reader.LastLineBox(), (TipRect{50, 92, 450, 108}));

    FakeEdit single({u"one line"});
    // Now 20 pixels high, so the box runs from 60 to 80 and not over the usual 16.
    single.clientSize = {300, 20};
    ASSERT_TRUE(reader.Read(single, FakeEdit::On(0, 3)));
    EXPECT_EQ(reader.LastLineBox(), (TipRect{50, 60, 350, 80}));
}

TEST(EditLineBox, IsForgottenWhenNothingIsRead) {
    FakeEdit edit({u"first line", u""});
    EditReader reader;
    // A successful read comes first, so that there is a box to forget.
    ASSERT_TRUE(reader.Read(edit, FakeEdit::On(0, 2)));
    EXPECT_FALSE(reader.Read(edit, FakeEdit::On(1, 0)));
    EXPECT_FALSE(reader.LastLineBox());
}

TEST_P(EditLines, GiveTheLineAndThePlaceInIt) {
    const auto& [c, lineRead, lineCopies] = GetParam();
    FakeEdit edit(c.lines, lineRead);
    EditReader reader(EditReader::kMaxTextUnits, lineCopies);

    const std::optional<CaptureRequest> request = reader.Read(edit, c.point);

    ASSERT_EQ(request.has_value(), c.lineWanted.has_value());
    if (request) {
        EXPECT_EQ(request->text, c.lines[*c.lineWanted]);
        EXPECT_EQ(request->start, c.position);
        EXPECT_EQ(request->end, c.position);
    }
}

const std::vector<std::u16string> kShort = {u"please turn it off", u"Привет, мир", u"", u"end"};

INSTANTIATE_TEST_SUITE_P(
    Points, EditLines,
    testing::Combine(
        testing::Values(
            EditCase{"FirstLine", kShort, FakeEdit::On(0, 8), 0, 8},
            EditCase{"CyrillicLine", kShort, FakeEdit::On(1, 9), 1, 9},
            EditCase{"EndOfALine", kShort, FakeEdit::On(3, 30), 3, 3},
            EditCase{"EmptyLineGivesNothing", kShort, FakeEdit::On(2, 0), std::nullopt},
            EditCase{"LeftEdgeGivesNothing", kShort, {FakeEdit::kOrigin.x, 70}, std::nullopt},
            EditCase{"AboveTheClientAreaGivesNothing",
                     kShort,
                     {70, FakeEdit::kOrigin.y - 1},
                     std::nullopt},
            EditCase{"IndexBeyond65535", ManyLines(1400), FakeEdit::On(700, 5), 700, 5},
            EditCase{"LineAcross65536", ManyLines(1400), FakeEdit::On(642, 60), 642, 60},
            EditCase{"IndexBeyond131071", ManyLines(1400), FakeEdit::On(1300, 5), 1300, 5},
            EditCase{"LineLongerThan65535Units",
                     {u"one", std::u16string(70000, u'a') + u" z"},
                     FakeEdit::On(1, 7),
                     1,
                     7}),
        testing::Values(LineRead::Whole, LineRead::HalfTheFirstUnit, LineRead::HalfReportingAll,
                        LineRead::Nothing),
        testing::Values(LineCopies::kWhole, LineCopies::kCut)));

TEST(EditReader, IndexOf0xFFFFGivesNothing) {
    FakeEdit edit(kShort);
    edit.forcedCharFromPos = 0x0000FFFF;
    EditReader reader;

    EXPECT_FALSE(reader.Read(edit, FakeEdit::On(0, 1)));
}

TEST(EditReader, LineStartOf0xFFFFGivesNothing) {
    // The 65533 letters and the CR LF put the start of the second line at exactly 0xFFFF.
    std::vector<std::u16string> lines = {std::u16string(0xFFFF - 2, u'a'), u"next line"};
    FakeEdit edit(lines);
    EditReader reader;

    EXPECT_FALSE(reader.Read(edit, FakeEdit::On(1, 2)));
}

TEST(EditReader, WholeLineReadNeedsNoText) {
    FakeEdit edit(kShort);
    EditReader reader;

    ASSERT_TRUE(reader.Read(edit, FakeEdit::On(1, 2)));
    // The whole text can be large, so it must not be fetched when GetLine has given the full line.
    EXPECT_EQ(edit.textReads, 0);
}

TEST(EditReader, LineTooLongToAskForIsTakenFromTheText) {
    // This line has 70002 units, more than the 16-bit capacity in the buffer's first unit can
    // express, so GetLine must not even be tried.
    FakeEdit edit({u"one", std::u16string(70000, u'a') + u" z"});
    EditReader reader;

    ASSERT_TRUE(reader.Read(edit, FakeEdit::On(1, 7)));
    EXPECT_EQ(edit.textReads, 1);
    EXPECT_EQ(edit.lineReads, 0);
}

struct MessageCase {
    const char* name;
    LineCopies lineCopies;
    LineRead lineRead;
    std::int32_t line;
    int lineReads;  // over two reads
    int textReads;
    int messages;
};

// Two reads of a line: where lines are known to copy cut, or once one came back cut, the
// line is taken from the text, whose CR LF after the line spares asking where the next
// line starts; the box stays the same.
TEST(EditReader, AsksTheOtherProcessAsLittleAsItCan) {
    const MessageCase cases[] = {
        {"whole copies", LineCopies::kWhole, LineRead::Whole, 1, 2, 0, 2 * 7},
        {"cut found on the first read", LineCopies::kWhole, LineRead::HalfTheFirstUnit, 1, 1, 2,
         7 + 6},
        {"known to be cut", LineCopies::kCut, LineRead::Whole, 1, 0, 2, 2 * 6},
        {"known to be cut, last line", LineCopies::kCut, LineRead::Whole, 3, 0, 2, 2 * 8},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEdit edit(kShort, c.lineRead);
        EditReader reader(EditReader::kMaxTextUnits, c.lineCopies);
        for (int read = 0; read < 2; ++read) {
            const std::optional<CaptureRequest> request =
                reader.Read(edit, FakeEdit::On(c.line, 2));
            ASSERT_TRUE(request);
            EXPECT_EQ(request->text, kShort[c.line]);
            EXPECT_EQ(reader.LastLineBox(), (TipRect{50, 60 + 16 * c.line, 450, 76 + 16 * c.line}));
        }
        EXPECT_EQ(edit.lineReads, c.lineReads);
        EXPECT_EQ(edit.textReads, c.textReads);
        EXPECT_EQ(edit.messages, c.messages);
    }
}

TEST(EditReader, ShortLineReadFallsBackOnlyWithinTheBound) {
    FakeEdit edit(ManyLines(20), LineRead::HalfTheFirstUnit);
    EditReader reader(500);

    EXPECT_TRUE(reader.Read(edit, FakeEdit::On(3, 2)));
    EXPECT_FALSE(reader.Read(edit, FakeEdit::On(10, 2)));
}

}  // namespace
}  // namespace vokabix
