// Runs under Wine (or Windows) with a display: a real edit control answers the edit
// request in its own thread, through Beta, as the receiver would read it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hooklib/hook_procedures_win.h"
#include "hooklib/hook_protocol.h"

namespace vokabix::hook {
namespace {

struct Answers {
    int count = 0;
    HWND sender = nullptr;
    std::size_t bytes = 0;
    EditTextRecord record;
};

// A window procedure gets no argument of the test's own, so the running test is reached through
// this pointer; while it is null, records are not counted.
Answers* gAnswers = nullptr;

LRESULT CALLBACK ReceiverProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA && gAnswers) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        ++gAnswers->count;
        gAnswers->sender = reinterpret_cast<HWND>(wParam);
        gAnswers->bytes = data->cbData;
        // The data is valid only during this message, so it is copied; the size test keeps the
        // copy inside the record.
        if (data->dwData == kEditTextDataId && data->cbData <= sizeof(EditTextRecord)) {
            std::memcpy(&gAnswers->record, data->lpData, data->cbData);
        }
        return 1;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class EditTextReply : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ReceiverProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VokabixEditAnswerReceiver";
        // From the second test in a process on, the class exists already and this call fails; the
        // windows are then made from the class registered first.
        RegisterClassW(&windowClass);
        receiver_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10,
                                    nullptr, nullptr, windowClass.hInstance, nullptr);
        host_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100,
                                500, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(host_, nullptr);
        gAnswers = &answers_;
        state_.receiver = NarrowHandle(reinterpret_cast<std::uintptr_t>(receiver_));
        // Registers the request messages, so that editRequestMsg holds its number before Ask uses
        // it.
        RunSetData(state_, SD_MSGHOOK, 0);
    }

    void TearDown() override {
        // Cleared first, since answers_ goes away with the fixture; the host takes its edit
        // controls with it.
        gAnswers = nullptr;
        DestroyWindow(host_);
        DestroyWindow(receiver_);
    }

    HWND Edit(const wchar_t* text, DWORD style) {
        return CreateWindowExW(0, L"Edit", text, WS_CHILD | WS_VISIBLE | style, 0, 0, 480, 180,
                               host_, nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    static POINT ClientPointOfChar(HWND edit, int index) {
        const auto place = static_cast<DWORD>(SendMessageW(edit, EM_POSFROMCHAR, index, 0));
        // The two halves are signed 16-bit values. The added 2 and 3 pixels move the point from
        // the character's corner into its cell.
        return {static_cast<short>(LOWORD(place)) + 2, static_cast<short>(HIWORD(place)) + 3};
    }

    // What the system hands Beta for the receiver's request.
    void Ask(HWND edit, std::uint32_t serial, POINT client) {
        // CWPSTRUCT lists its members as lParam, wParam, message, window: the client point goes in
        // lParam and the serial in wParam.
        CWPSTRUCT sent{static_cast<LPARAM>(PackPoint({client.x, client.y})), serial,
                       state_.editRequestMsg, edit};
        // The receiver window belongs to this thread, so a message sent to it is handled before
        // RunBeta returns and no message loop is needed.
        RunBeta(state_, HC_ACTION, 0, reinterpret_cast<LPARAM>(&sent));
    }

    std::u16string Text() const {
        // Needs an answer of at least the header's size; 22 bytes beyond it make the 11 characters
        // of "turn it off".
        return std::u16string(answers_.record.text, (answers_.bytes - kEditTextHeaderBytes) / 2);
    }

    SharedState state_;
    HWND receiver_ = nullptr;
    HWND host_ = nullptr;
    Answers answers_;
};

TEST_F(EditTextReply, BetaSendsTheLineThePlaceAndTheLineBox) {
    const HWND edit = Edit(L"first line\r\nturn it off", ES_MULTILINE);
    ASSERT_EQ(state_.editRequestMsg, RegisterWindowMessageW(kEditRequestNameW));

    // The first line has 10 characters and its line break 2, so the second starts at 12 and
    // character 17 is the "i" of "it".
    const POINT point = ClientPointOfChar(edit, 17);
    // The control rounds to the nearest character boundary.
    const auto index = LOWORD(SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(point.x, point.y)));

    Ask(edit, 0x51, point);

    ASSERT_EQ(answers_.count, 1);
    EXPECT_EQ(answers_.sender, edit);
    EXPECT_EQ(answers_.record.serial, 0x51u);
    EXPECT_EQ(answers_.record.status, EditTextStatus::kAnswered);
    EXPECT_EQ(Text(), u"turn it off");
    // The position counts from the start of the line, not of the text: index 17 would be 5.
    EXPECT_EQ(answers_.record.position, index - 12);
    EXPECT_GE(index, 17);
    const ClientBox& box = answers_.record.line;
    const POINT second = ClientPointOfChar(edit, 12);
    // Takes back the 3 pixels ClientPointOfChar added; in the height below they cancel out.
    EXPECT_EQ(box.top, second.y - 3);
    EXPECT_EQ(box.bottom - box.top, second.y - ClientPointOfChar(edit, 0).y);
    EXPECT_EQ(box.left, 0);
    EXPECT_GT(box.right, ClientPointOfChar(edit, 22).x);
}

TEST_F(EditTextReply, PasswordAndEmptyPlacesAnswerNothingToRead) {
    const HWND password = Edit(L"secret words", ES_PASSWORD);
    const HWND empty = Edit(L"", ES_MULTILINE);
    for (const HWND edit : {password, empty}) {
        answers_ = {};
        // The point comes from the password field for both, as the empty one has no character to
        // ask about.
        Ask(edit, 7, ClientPointOfChar(password, 3));

        ASSERT_EQ(answers_.count, 1);
        EXPECT_EQ(answers_.bytes, kEditTextHeaderBytes);
        EXPECT_EQ(answers_.record.status, EditTextStatus::kNoText);
    }
}

TEST_F(EditTextReply, OtherMessagesAreNotAnswered) {
    const HWND edit = Edit(L"turn it off", 0);
    CWPSTRUCT sent{0, 0, WM_GETTEXTLENGTH, edit};

    RunBeta(state_, HC_ACTION, 0, reinterpret_cast<LPARAM>(&sent));

    EXPECT_EQ(answers_.count, 0);
}

}  // namespace
}  // namespace vokabix::hook
