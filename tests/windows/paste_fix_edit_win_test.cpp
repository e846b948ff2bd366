#include "windows/paste_fix_edit_win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "diagnostics/recording_log.h"
#include "platform/window_win.h"

namespace vokabix {
namespace {

class EditHost final : public CWindow {
public:
    bool Create() {
        return CreateWindowOfClass(L"VokabixPasteHost", WS_POPUP, 0, L"", RECT{0, 0, 300, 40},
                                   nullptr);
    }
};

class PasteFixEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.Create());
        const HWND edit =
            ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 300, 20,
                              host_.Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(field_.Attach(edit, [this](UINT message, WPARAM key, LPARAM) {
            if (message == WM_KEYDOWN) {
                filtered_.push_back(static_cast<UINT>(key));
            }
            return message == WM_KEYDOWN && key == VK_F5;
        }));
    }

    void PutOnClipboard(const std::wstring& text) {
        ASSERT_TRUE(::OpenClipboard(host_.Handle()));
        ::EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
        ::GlobalUnlock(memory);
        ::SetClipboardData(CF_UNICODETEXT, memory);
        ::CloseClipboard();
    }

    void Select(DWORD start, DWORD end) {
        ::SendMessageW(field_.Handle(), EM_SETSEL, start, static_cast<LPARAM>(end));
    }
    DWORD Caret() const {
        DWORD start = 0;
        DWORD end = 0;
        ::SendMessageW(field_.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&end));
        return start == end ? end : static_cast<DWORD>(-1);
    }

    EditHost host_;
    RecordingLog log_;
    CPasteFixEdit field_{log_};
    std::vector<UINT> filtered_;
};

TEST_F(PasteFixEditTest, PasteIntoAnEmptyFieldDropsTheSurroundingWhiteSpace) {
    PutOnClipboard(L"  word\r\n");
    ::SendMessageW(field_.Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(field_.Text(), L"word");
    EXPECT_EQ(Caret(), 4u);
}

TEST_F(PasteFixEditTest, PasteOverTheWholeContentIsTrimmedToo) {
    field_.SetTextCaretAtEnd(L"old text");
    Select(0, 8);
    PutOnClipboard(L"\tnew word ");
    ::SendMessageW(field_.Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(field_.Text(), L"new word");
}

TEST_F(PasteFixEditTest, PasteIntoTheMiddleKeepsWhatWasPasted) {
    field_.SetTextCaretAtEnd(L"ab");
    Select(1, 1);
    PutOnClipboard(L"  x ");
    ::SendMessageW(field_.Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(field_.Text(), L"a  x b");
}

TEST_F(PasteFixEditTest, DeleteBeforeCaretIsOneUndoableStep) {
    field_.SetTextCaretAtEnd(L"hello world");
    Select(5, 5);
    field_.DeleteBeforeCaret();
    EXPECT_EQ(field_.Text(), L" world");
    ::SendMessageW(field_.Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(field_.Text(), L"hello world");
    Select(2, 7);
    field_.DeleteBeforeCaret();
    EXPECT_EQ(field_.Text(), L"heorld");
}

TEST_F(PasteFixEditTest, KeysReachTheFilterFirstWhichMayTakeThem) {
    EXPECT_EQ(::SendMessageW(field_.Handle(), WM_KEYDOWN, VK_F5, 0), 0);
    ::SendMessageW(field_.Handle(), WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(filtered_, (std::vector<UINT>{VK_F5, VK_LEFT}));
}

}  // namespace
}  // namespace vokabix
