// Runs under Wine (or Windows) with a display: a real rich edit control answers the
// text request in its own thread, through the object model or the fallback.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

#include "hooklib/hook_procedures_win.h"
#include "hooklib/hook_protocol.h"

namespace vokabix::hook {
namespace {

// Keeps a copy of the last WM_COPYDATA; the count shows whether there was none or more than one.
struct Received {
    int count = 0;
    HWND sender = nullptr;
    std::size_t bytes = 0;
    std::u16string record;
};

// A window procedure gets no pointer to the test, so it finds the current record here. While this
// is null, messages go to the default handling.
Received* gReceived = nullptr;

LRESULT CALLBACK ReceiverProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA && gReceived) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        ++gReceived->count;
        gReceived->sender = reinterpret_cast<HWND>(wParam);
        gReceived->bytes = data->cbData;
        // The sender's memory is valid only while the message is handled, so the text is copied.
        // cbData counts bytes, two for each UTF-16 unit.
        gReceived->record.assign(static_cast<const char16_t*>(data->lpData), data->cbData / 2);
        return 1;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The test's own thread owns the receiver, the host and the rich edit control. A message sent
// between them is handled before the sending call returns, so the tests can check received_ at
// once without a message loop.
class RichTextReply : public testing::Test {
protected:
    void SetUp() override {
        // Loading the library registers the rich edit window class, so it must come before the
        // control is created.
        library_ = LoadLibraryW(L"riched20.dll");
        ASSERT_NE(library_, nullptr);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ReceiverProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VokabixTestReceiver";
        // The class stays registered after the first test; the same call in later tests fails and
        // the existing class is used.
        RegisterClassW(&windowClass);
        receiver_ = CreateWindowExW(0, L"VokabixTestReceiver", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                    nullptr, windowClass.hInstance, nullptr);
        host_ = CreateWindowExW(0, L"VokabixTestReceiver", L"", WS_POPUP | WS_VISIBLE, 100, 100,
                                500, 200, nullptr, nullptr, windowClass.hInstance, nullptr);
        edit_ = CreateWindowExW(0, RICHEDIT_CLASSW, L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0,
                                480, 180, host_, nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(edit_, nullptr);
        gReceived = &received_;
    }

    void TearDown() override {
        gReceived = nullptr;
        // Destroys the edit control too, as its child. The library goes last because it holds the
        // control's window procedure.
        DestroyWindow(host_);
        DestroyWindow(receiver_);
        FreeLibrary(library_);
    }

    void SetText(const wchar_t* text) {
        SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }

    POINT ScreenPointOfChar(int index) {
        POINTL place{};
        // Rich edit writes the position through wParam and takes the character index in lParam;
        // the result is in client coordinates.
        SendMessageW(edit_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), index);
        // A few pixels inward, so that the point lies on the character and not on its edge.
        POINT point{place.x + 2, place.y + 3};
        ClientToScreen(edit_, &point);
        return point;
    }

    // Start and end of the word take one unit each, followed by the text and its terminator.
    static std::u16string Record(char16_t start, char16_t end, std::u16string_view text) {
        std::u16string record{start, end};
        record += text;
        record += u'\0';
        return record;
    }

    // The record up to its terminator; after it, the word's box.
    std::u16string Text() const {
        // The search starts at the first unit, so it needs a word whose start and end are not 0;
        // the tests use starts 4, 5 and 6.
        return received_.record.substr(0, received_.record.find(u'\0') + 1);
    }
    RECT WordBox() const {
        const std::size_t at = received_.record.find(u'\0') + 1;
        // Each coordinate takes two units, low half first. For "one two three" the box begins at
        // unit 2 + 13 + 1 = 16, so value(1) joins units 18 and 19.
        const auto value = [&](std::size_t i) {
            return static_cast<LONG>(static_cast<std::uint32_t>(received_.record[at + 2 * i]) |
                                     static_cast<std::uint32_t>(received_.record[at + 2 * i + 1])
                                         << 16);
        };
        return {value(0), value(1), value(2), value(3)};
    }

    HMODULE library_ = nullptr;
    HWND receiver_ = nullptr;
    HWND host_ = nullptr;
    HWND edit_ = nullptr;
    Received received_;
};

TEST_F(RichTextReply, SendsTheWordsAroundThePoint) {
    SetText(L"one two three");

    AnswerRichTextRequest(edit_, ScreenPointOfChar(5), receiver_);

    ASSERT_EQ(received_.count, 1);
    EXPECT_EQ(received_.sender, edit_);
    // Character 5 is the w of "two". The word runs from 4 up to but not including 8, so the space
    // after it at 7 belongs to it.
    EXPECT_EQ(Text(), Record(4, 8, u"one two three"));
    EXPECT_EQ(received_.bytes, 2 * received_.record.size());
    ASSERT_EQ(received_.bytes, 2 * Text().size() + kRichTextBoxBytes);
    const RECT box = WordBox();
    const POINT point = ScreenPointOfChar(5);
    EXPECT_TRUE(PtInRect(&box, point))
        << box.left << "," << box.top << " " << box.right << "," << box.bottom;
    // The control is 180 high, so this tells the box of one line's word from that of the whole
    // control.
    EXPECT_LT(box.bottom - box.top, 40);
}

TEST_F(RichTextReply, ParagraphMarkBecomesASpace) {
    SetText(L"alpha\r\nbeta");

    AnswerRichTextRequest(edit_, ScreenPointOfChar(7), receiver_);

    ASSERT_EQ(received_.count, 1);
    // The line break counts as one character: alpha takes 0 to 4, the mark 5, and beta begins at
    // 6.
    EXPECT_EQ(Text(), Record(6, 10, u"alpha beta"));
}

TEST_F(RichTextReply, PointBesideTheTextSendsNothing) {
    SetText(L"one");
    POINT point = ScreenPointOfChar(0);
    // Still inside the control, which is 480 wide, but well to the right of the three letters.
    point.x += 300;

    AnswerRichTextRequest(edit_, point, receiver_);

    EXPECT_EQ(received_.count, 0);
}

TEST_F(RichTextReply, AlphaAnswersTheRegisteredRequest) {
    SetText(L"turn it off");
    SharedState state;
    state.receiver = NarrowHandle(reinterpret_cast<std::uintptr_t>(receiver_));
    const std::uint32_t request = RunSetData(state, SD_MSGHOOK, 0);
    // The system gives the same number for the same name throughout a session, so the number
    // stored in the state can be checked from outside.
    ASSERT_EQ(request, RegisterWindowMessageW(kTextRequestNameW));
    MSG message{edit_, request, 0, 0, 0, ScreenPointOfChar(5)};

    RunAlpha(state, HC_ACTION, PM_REMOVE, reinterpret_cast<LPARAM>(&message));

    ASSERT_EQ(received_.count, 1);
    EXPECT_EQ(Text(), Record(5, 8, u"turn it off"));
}

TEST_F(RichTextReply, AlphaSwallowsArrowsInNavigationMode) {
    SharedState state;
    state.receiver = NarrowHandle(reinterpret_cast<std::uintptr_t>(receiver_));
    RunSetData(state, SD_NAVIGATION, 1);
    MSG message{edit_, WM_KEYDOWN, VK_DOWN, 0, 0, {}};

    RunAlpha(state, HC_ACTION, PM_REMOVE, reinterpret_cast<LPARAM>(&message));

    // The hook cannot take a message out of the queue, so swallowing means turning it into WM_NULL
    // in place.
    EXPECT_EQ(message.message, static_cast<UINT>(WM_NULL));
    MSG posted{};
    // The report is posted, not sent, so it waits in the queue; the filter picks it out from among
    // other messages.
    ASSERT_TRUE(PeekMessageW(&posted, receiver_, HM_ARROW, HM_ARROW, PM_REMOVE));
    EXPECT_EQ(posted.wParam, static_cast<WPARAM>(VK_DOWN));
}

}  // namespace
}  // namespace vokabix::hook
