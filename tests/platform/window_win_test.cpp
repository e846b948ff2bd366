/*
 * Checks that CWindow passes messages to its handlers, contains their exceptions and keeps track
 * of its window's life. TestWindow records handler calls in public fields and has switches for its
 * answers. SendMessage to a window of the same thread calls the window procedure directly, so the
 * tests need no message loop and can read the records as soon as it returns.
 */
#include "platform/window_win.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace vokabix {
namespace {

class TestWindow final : public CWindow {
public:
    // Destroyed here, while OnDestroy still reaches this class; from the base destructor it would
    // not.
    ~TestWindow() override { Destroy(); }

    bool Create() {
        return CreateWindowOfClass(L"VokabixTestWindow", WS_POPUP, 0, L"", RECT{0, 0, 10, 10},
                                   nullptr);
    }

    std::vector<UINT> commands;
    std::vector<int> hotKeys;
    bool destroyed = false;
    bool throwOnCommand = false;
    bool allowEndSession = true;

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (message == WM_USER + 7) {
            // A value returned here becomes the result of SendMessage: 21 comes back as 42.
            return static_cast<LRESULT>(wParam * 2);
        }
        return std::nullopt;
    }
    void OnCommand(UINT id) override {
        // Thrown before the id is recorded, so a failed command leaves no trace: sending 1 and
        // then 2 ends with {2}.
        if (throwOnCommand) {
            throw std::runtime_error("handler failed");
        }
        commands.push_back(id);
    }
    void OnHotKey(int id) override { hotKeys.push_back(id); }
    bool OnQueryEndSession() override { return allowEndSession; }
    void OnDestroy() override { destroyed = true; }
};

TEST(CWindow, MessagesReachTheirHandlers) {
    TestWindow window;
    ASSERT_TRUE(window.Create());
    ::SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(145, 0), 0);
    ::SendMessageW(window.Handle(), WM_HOTKEY, 140, 0);
    EXPECT_EQ(::SendMessageW(window.Handle(), WM_USER + 7, 21, 0), 42);
    // The command id travels in the low word of wParam, so the handler gets 145.
    EXPECT_EQ(window.commands, std::vector<UINT>{145});
    EXPECT_EQ(window.hotKeys, std::vector<int>{140});
}

TEST(CWindow, QueryEndSessionAnswersAsTheHandlerSays) {
    TestWindow window;
    ASSERT_TRUE(window.Create());
    EXPECT_EQ(::SendMessageW(window.Handle(), WM_QUERYENDSESSION, 0, 0), TRUE);
    window.allowEndSession = false;
    EXPECT_EQ(::SendMessageW(window.Handle(), WM_QUERYENDSESSION, 0, 0), FALSE);
}

TEST(CWindow, AnExceptionInAHandlerDoesNotLeaveTheWindowProcedure) {
    TestWindow window;
    ASSERT_TRUE(window.Create());
    window.throwOnCommand = true;
    ::SendMessageW(window.Handle(), WM_COMMAND, 1, 0);
    window.throwOnCommand = false;
    ::SendMessageW(window.Handle(), WM_COMMAND, 2, 0);
    EXPECT_EQ(window.commands, std::vector<UINT>{2});
}

TEST(CWindow, DestroyedWindowIsForgottenAndTheObjectDestroysALiveOne) {
    TestWindow window;
    ASSERT_TRUE(window.Create());
    ::DestroyWindow(window.Handle());
    // The window was destroyed behind the object's back, and the object must still notice and drop
    // its handle.
    EXPECT_TRUE(window.destroyed);
    EXPECT_FALSE(window.Exists());

    HWND left = nullptr;
    {
        TestWindow scoped;
        ASSERT_TRUE(scoped.Create());
        // Copied out, because the object is gone when the handle is checked.
        left = scoped.Handle();
    }
    EXPECT_FALSE(::IsWindow(left));
}

}  // namespace
}  // namespace vokabix
