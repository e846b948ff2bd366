#include "windows/hot_key_edit_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/recording_log.h"
#include "platform/window_win.h"

namespace vokabix {
namespace {

constexpr UINT kFieldId = 1000;

// A top-level window holding the field, recording the commands the field sends it.
class FieldHost final : public CWindow {
public:
    ~FieldHost() override { Destroy(); }

    bool Create() {
        return CreateWindowOfClass(L"VokabixHotKeyHost", WS_POPUP, 0, L"", RECT{0, 0, 200, 40},
                                   nullptr);
    }
    std::vector<UINT> commands;

private:
    // The field's own change notifications are not of interest here.
    void OnCommand(UINT id) override {
        if (id != kFieldId) {
            commands.push_back(id);
        }
    }
};

class HotKeyEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.Create());
        edit_ = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 200, 20, host_.Handle(),
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFieldId)),
                                  ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(edit_, nullptr);
        ASSERT_TRUE(field_.Attach(edit_));
    }

    // The field reads the modifiers from the thread's key state, as set here.
    void Hold(std::initializer_list<int> keys) {
        BYTE state[256] = {};
        for (int key : keys) {
            state[key] = 0x80;
        }
        ::SetKeyboardState(state);
    }

    LRESULT Key(UINT message, UINT vk) {
        const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
        return ::SendMessageW(edit_, message, vk, scan | 1);
    }

    std::wstring Shown() const {
        wchar_t text[64] = {};
        ::GetWindowTextW(edit_, text, 64);
        return text;
    }

    FieldHost host_;
    HWND edit_ = nullptr;
    RecordingLog log_;
    CHotKey field_{log_};
};

TEST_F(HotKeyEditTest, CtrlAndAKeyShowTheCombinationAndSetTheMask) {
    Hold({VK_CONTROL});
    Key(WM_KEYDOWN, VK_CONTROL);
    EXPECT_EQ(Shown(), L"Ctrl + ");
    Key(WM_KEYDOWN, 'F');
    Hold({});
    Key(WM_KEYUP, 'F');
    Key(WM_KEYUP, VK_CONTROL);
    EXPECT_EQ(Shown().rfind(L"Ctrl + ", 0), 0u);
    EXPECT_GT(Shown().size(), 7u);
    EXPECT_EQ(field_.Capture().VK(), 'F');
    EXPECT_EQ(field_.Capture().Modifiers(), 2);
}

TEST_F(HotKeyEditTest, ModifierReleasedAloneShowsNone) {
    Hold({VK_SHIFT});
    Key(WM_KEYDOWN, VK_SHIFT);
    Hold({});
    Key(WM_KEYUP, VK_SHIFT);
    EXPECT_EQ(Shown(), L"Нет");
    EXPECT_EQ(field_.Capture().VK(), 0);
}

TEST_F(HotKeyEditTest, EnterClosesTheOwnerAsCancelWithoutTyping) {
    Hold({});
    Key(WM_KEYDOWN, VK_F5);
    const std::wstring before = Shown();
    Key(WM_KEYDOWN, VK_RETURN);
    ::SendMessageW(edit_, WM_CHAR, L'\r', 0);
    EXPECT_EQ(host_.commands, std::vector<UINT>{IDCANCEL});
    EXPECT_EQ(Shown(), before);
}

TEST_F(HotKeyEditTest, TypedCharactersDoNotReachTheField) {
    Hold({});
    Key(WM_KEYDOWN, 'Q');
    const std::wstring shown = Shown();
    ::SendMessageW(edit_, WM_CHAR, L'q', 0);
    EXPECT_EQ(Shown(), shown);
}

}  // namespace
}  // namespace vokabix
