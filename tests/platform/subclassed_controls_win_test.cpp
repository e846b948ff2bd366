/*
 * Checks that an exception in a message handler is logged and goes no further, for both ways to
 * subclass a control: deriving from CSubclassedControl and attaching a function through
 * CControlSubclass. Each test subclasses a live edit control, sends it the message that throws,
 * and then asks for the text length to see that the window still answers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "diagnostics/recording_log.h"
#include "platform/control_subclass_win.h"
#include "platform/subclassed_control_win.h"
#include "platform/user_handles_win.h"

namespace vokabix {
namespace {

constexpr UINT kThrowingMessage = WM_USER + 9;
// WM_USER is 0x0400, so kThrowingMessage is 0x0409; changing the offset means changing this text
// too.
const std::vector<std::string> kLoggedFailure{"control: a handler of message 0x0409 failed"};

class ThrowingControl final : public CSubclassedControl {
public:
    using CSubclassedControl::CSubclassedControl;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kThrowingMessage) {
            throw std::runtime_error("handler failed");
        }
        return DefaultHandling(message, wParam, lParam);
    }
};

class SubclassedControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit_.reset(::CreateWindowExW(0, L"EDIT", L"text", WS_POPUP, 0, 0, 100, 20, nullptr,
                                      nullptr, ::GetModuleHandleW(nullptr), nullptr));
        ASSERT_TRUE(edit_);
    }

    RecordingLog log_;
    UniqueWindow edit_;
};

// The message goes on to the control, and the window is still there to take the next one.
TEST_F(SubclassedControlsTest, AThrowingHandlerOfASubclassedControlIsLogged) {
    // A local, so it is destroyed before the fixture's window and log.
    ThrowingControl control(log_);
    ASSERT_TRUE(control.Attach(edit_.get()));
    ::SendMessageW(edit_.get(), kThrowingMessage, 0, 0);
    EXPECT_EQ(log_.lines, kLoggedFailure);
    EXPECT_EQ(::SendMessageW(edit_.get(), WM_GETTEXTLENGTH, 0, 0), 4);
}

TEST_F(SubclassedControlsTest, AThrowingHandlerOfAControlSubclassIsLogged) {
    CControlSubclass subclass(log_);
    ASSERT_TRUE(subclass.Attach(edit_.get(), [](UINT message, WPARAM, LPARAM) {
        if (message == kThrowingMessage) {
            throw std::runtime_error("handler failed");
        }
        // An empty optional leaves the message to the control, which is how WM_GETTEXTLENGTH can
        // still give 4, the length of "text".
        return std::optional<LRESULT>();
    }));
    ::SendMessageW(edit_.get(), kThrowingMessage, 0, 0);
    EXPECT_EQ(log_.lines, kLoggedFailure);
    EXPECT_EQ(::SendMessageW(edit_.get(), WM_GETTEXTLENGTH, 0, 0), 4);
}

}  // namespace
}  // namespace vokabix
