#include "capture/edit_text_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "capture/edit_reader.h"
#include "fake_edit.h"
#include "hooklib/edit_text_answer.h"

namespace vokabix {
namespace {

using hook::EditTextStatus;

// The same control as the hook library sees it from its own thread.
class InThread final : public hook::EditInThread {
public:
    explicit InThread(FakeEdit& edit) : edit_(edit) {}

    bool IsPassword() noexcept override { return edit_.IsPassword(); }
    std::uint32_t CharFromPos(hook::ScreenPoint client) noexcept override {
        return edit_.CharFromPos(client);
    }
    std::int32_t LineIndex(std::int32_t line) noexcept override { return edit_.LineIndex(line); }
    std::int32_t LineLength(std::int32_t index) noexcept override {
        return edit_.LineLength(index);
    }
    std::optional<hook::ScreenPoint> PosFromChar(std::int32_t index) noexcept override {
        return edit_.PosFromChar(index);
    }
    hook::ScreenPoint ClientSize() noexcept override { return edit_.ClientSize(); }
    std::int32_t CopyLine(std::int32_t line, std::span<char16_t> buffer) noexcept override {
        return edit_.GetLine(line, buffer);
    }

private:
    FakeEdit& edit_;
};

constexpr std::uint32_t kSerial = 0x51;
constexpr std::uint64_t kEdit = 0x4D2;

std::vector<std::byte> Answer(FakeEdit& edit, hook::ScreenPoint screen,
                              std::uint32_t serial = kSerial) {
    InThread inThread(edit);
    hook::EditTextRecord record;
    const std::size_t bytes =
        hook::ComposeEditTextAnswer(inThread, *edit.ScreenToClient(screen), serial, record);
    std::vector<std::byte> data(bytes);
    std::memcpy(data.data(), &record, bytes);
    return data;
}

const std::vector<std::u16string> kLines = {u"please turn it off", u"Привет, мир", u"", u"end"};

struct SameReadCase {
    std::string name;
    std::vector<std::u16string> lines;
    hook::ScreenPoint point;
    hook::ScreenPoint clientSize{400, 300};

    friend void PrintTo(const SameReadCase& tested, std::ostream* out) { *out << tested.name; }
};

class HookAnswer : public testing::TestWithParam<SameReadCase> {};

// The hook library's answer gives the tip exactly what the receiver's own messages read:
// the line, the place in it and the line's box, or nothing.
TEST_P(HookAnswer, ReadsWhatTheReceiverWouldRead) {
    const SameReadCase& c = GetParam();
    FakeEdit edit(c.lines);
    edit.clientSize = c.clientSize;
    EditReader reader;
    const std::optional<CaptureRequest> expected = reader.Read(edit, c.point);

    const std::optional<EditTextReply> reply =
        ParseEditTextRecord(hook::kEditTextDataId, kSerial, Answer(edit, c.point));

    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, expected ? EditTextStatus::kAnswered : EditTextStatus::kNoText);
    ASSERT_EQ(reply->request.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(reply->request->text, expected->text);
        EXPECT_EQ(reply->request->start, expected->start);
        EXPECT_EQ(reply->request->end, expected->end);
        // Lines scrolled out of the client area have no box on either side.
        EXPECT_EQ(reply->line ? ScreenLineBox(edit, *reply->line) : std::nullopt,
                  reader.LastLineBox());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, HookAnswer,
    testing::Values(
        SameReadCase{"FirstLine", kLines, FakeEdit::On(0, 8)},
        SameReadCase{"CyrillicLine", kLines, FakeEdit::On(1, 9)},
        SameReadCase{"EndOfALine", kLines, FakeEdit::On(3, 30)},
        SameReadCase{"LastLineAsTallAsTheOneAbove", kLines, FakeEdit::On(3, 1)},
        SameReadCase{"OneLineAsTallAsTheClientArea", {u"one line"}, FakeEdit::On(0, 3), {300, 20}},
        SameReadCase{"EmptyLine", kLines, FakeEdit::On(2, 0)},
        SameReadCase{"LeftEdge", kLines, {FakeEdit::kOrigin.x, 70}},
        SameReadCase{"IndexBeyond65535", ManyLines(1400), FakeEdit::On(700, 5)},
        SameReadCase{"LineAcross65536", ManyLines(1400), FakeEdit::On(642, 60)}),
    [](const testing::TestParamInfo<SameReadCase>& tested) { return tested.param.name; });

struct StatusCase {
    std::string name;
    std::vector<std::u16string> lines;
    LineRead lineRead = LineRead::Whole;
    bool password = false;
    EditTextStatus status;
};

// What the record cannot carry, or a copy that came back short, the receiver reads itself;
// a password field is never read.
TEST(HookAnswer, LeavesToTheReceiverWhatItCannotCarry) {
    const std::u16string longest(hook::kEditTextMaxUnits, u'a');
    const StatusCase cases[] = {
        {"longest line carried", {longest}, LineRead::Whole, false, EditTextStatus::kAnswered},
        {"one unit longer",
         {longest + u"b"},
         LineRead::Whole,
         false,
         EditTextStatus::kReadByReceiver},
        {"copy cut short", kLines, LineRead::HalfTheFirstUnit, false,
         EditTextStatus::kReadByReceiver},
        {"password", kLines, LineRead::Whole, true, EditTextStatus::kNoText},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEdit edit(c.lines, c.lineRead);
        edit.password = c.password;
        const std::vector<std::byte> data = Answer(edit, FakeEdit::On(0, 3));
        const std::optional<EditTextReply> reply =
            ParseEditTextRecord(hook::kEditTextDataId, kSerial, data);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        EXPECT_EQ(reply->request.has_value(), c.status == EditTextStatus::kAnswered);
        if (c.status != EditTextStatus::kAnswered) {
            EXPECT_EQ(data.size(), hook::kEditTextHeaderBytes);
        }
    }
}

TEST(EditReader, PasswordFieldIsNeverAsked) {
    FakeEdit edit(kLines);
    edit.password = true;
    EditReader reader;

    EXPECT_FALSE(reader.Read(edit, FakeEdit::On(0, 3)));
    EXPECT_EQ(edit.messages, 0);
}

std::vector<std::byte> Changed(std::vector<std::byte> data, std::size_t offset,
                               std::uint32_t value) {
    std::memcpy(data.data() + offset, &value, sizeof value);
    return data;
}

std::vector<std::byte> Resized(std::vector<std::byte> data, std::size_t size) {
    data.resize(size);
    return data;
}

struct MalformedCase {
    std::string name;
    std::uint64_t dataId;
    std::vector<std::byte> data;
};

// Input from another process: every size, number and place is checked before use.
TEST(ParseEditTextRecord, RefusesWhatIsNotAWholeAnswerToThisRequest) {
    FakeEdit edit(kLines);
    const std::vector<std::byte> good = Answer(edit, FakeEdit::On(0, 8));
    ASSERT_TRUE(ParseEditTextRecord(hook::kEditTextDataId, kSerial, good));
    const std::size_t header = hook::kEditTextHeaderBytes;
    const std::size_t units = (good.size() - header) / 2;
    using Record = hook::EditTextRecord;
    const MalformedCase cases[] = {
        {"rich text data id", hook::kRichTextDataId, good},
        {"empty", hook::kEditTextDataId, {}},
        {"header cut", hook::kEditTextDataId, Resized(good, header - 1)},
        {"half a unit", hook::kEditTextDataId, Resized(good, good.size() - 1)},
        {"answered without text", hook::kEditTextDataId, Resized(good, header)},
        {"larger than any record", hook::kEditTextDataId, Resized(good, sizeof(Record) + 2)},
        {"earlier serial", hook::kEditTextDataId,
         Changed(good, offsetof(Record, serial), kSerial - 1)},
        {"unknown status", hook::kEditTextDataId, Changed(good, offsetof(Record, status), 7)},
        {"place past the line", hook::kEditTextDataId,
         Changed(good, offsetof(Record, position), static_cast<std::uint32_t>(units + 1))},
        {"negative place", hook::kEditTextDataId,
         Changed(good, offsetof(Record, position), 0xFFFFFFFF)},
    };
    for (const MalformedCase& c : cases) {
        EXPECT_FALSE(ParseEditTextRecord(c.dataId, kSerial, c.data)) << c.name;
    }
}

TEST(ParseEditTextRecord, KeepsTheTextOfABoxThatIsNone) {
    FakeEdit edit(kLines);
    std::vector<std::byte> data = Answer(edit, FakeEdit::On(0, 8));
    const hook::ClientBox inverted{0, 40, 400, 20};
    std::memcpy(data.data() + offsetof(hook::EditTextRecord, line), &inverted, sizeof inverted);

    const std::optional<EditTextReply> reply =
        ParseEditTextRecord(hook::kEditTextDataId, kSerial, data);

    ASSERT_TRUE(reply && reply->request);
    EXPECT_EQ(reply->request->text, kLines[0]);
    EXPECT_FALSE(reply->line);
}

TEST(EditAnswerWait, TakesOnlyTheAwaitedAnswerOfTheAskedWindow) {
    FakeEdit edit(kLines);
    EditAnswerWait wait;
    const std::uint32_t first = wait.Expect(kEdit);
    const std::vector<std::byte> firstAnswer = Answer(edit, FakeEdit::On(0, 8), first);
    wait.Take(kEdit + 1, hook::kEditTextDataId, firstAnswer);
    EXPECT_FALSE(wait.Finish()) << "another window's answer";

    const std::uint32_t second = wait.Expect(kEdit);
    EXPECT_NE(second, first);
    wait.Take(kEdit, hook::kEditTextDataId, firstAnswer);
    EXPECT_FALSE(wait.Finish()) << "the late answer to the first request";

    wait.Expect(kEdit);
    wait.Take(kEdit, hook::kEditTextDataId, Answer(edit, FakeEdit::On(1, 2), first + 2));
    const std::vector<std::byte> after = Answer(edit, FakeEdit::On(0, 8), first + 2);
    wait.Take(kEdit, hook::kEditTextDataId, after);
    const std::optional<EditTextReply> reply = wait.Finish();
    ASSERT_TRUE(reply && reply->request);
    EXPECT_EQ(reply->request->text, kLines[1]) << "the first answer counts";
    wait.Take(kEdit, hook::kEditTextDataId, after);
    EXPECT_FALSE(wait.Finish()) << "nothing is awaited after the wait";
}

}  // namespace
}  // namespace vokabix
