// Runs under Wine (or Windows): the UI Automation source over the system's own client.
#include "capture/automation_source_win.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "capture/automation_client_win.h"
#include "platform/com_handles_win.h"

namespace vokabix {
namespace {

// Gives each test a real visible window that covers 100 to 400 across and 100 to 200 down, so the
// point 150,150 lies inside it. The same window is the one to read and the one that receives the
// answer.
class AutomationSourceWinTest : public testing::Test {
protected:
    void SetUp() override {
        window_ =
            CreateWindowExW(0, L"STATIC", L"not a text control", WS_POPUP | WS_VISIBLE, 100, 100,
                            300, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override { DestroyWindow(window_); }

    // Whether the answer message reached the window's queue within the time.
    bool AnswerPosted(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        MSG message;
        while (std::chrono::steady_clock::now() < end) {
            // The filter takes only the answer message and leaves others queued. Peeking works
            // only on the thread that created the window, which is the test's own.
            if (PeekMessageW(&message, window_, kAutomationAnswerMessage, kAutomationAnswerMessage,
                             PM_REMOVE)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    Settings settings_;
    HWND window_ = nullptr;
};

TEST_F(AutomationSourceWinTest, OffInTheSettingsItStartsNoRead) {
    settings_.UIAutomation = 0;
    AutomationSourceWin source(settings_, window_);
    // A read refused by the setting must not count as a broken platform: the source stays usable
    // once the setting is on again.
    EXPECT_FALSE(source.StartRead(window_, {150, 150}));
    EXPECT_FALSE(source.IsSwitchedOff());
}

// Wine 8 has no client object: the first rest tries, and the source is off for good.
TEST_F(AutomationSourceWinTest, WithoutAClientObjectItSwitchesItselfOff) {
    {
        // The block ends the apartment and releases the trial client before the source makes its
        // own attempt.
        const ComApartment apartment(COINIT_MULTITHREADED);
        HRESULT result = S_OK;
        if (AutomationClientWin::Create(result)) {
            GTEST_SKIP() << "this system has a UI Automation client";
        }
    }
    AutomationSourceWin source(settings_, window_);
    // The start succeeds because the missing client is noticed only afterwards, so the test polls
    // for up to ten seconds.
    EXPECT_TRUE(source.StartRead(window_, {150, 150}));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!source.IsSwitchedOff() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(source.IsSwitchedOff());
    EXPECT_FALSE(source.StartRead(window_, {150, 150}));
    // Nothing may be posted for the failed read; 200 ms are allowed for a stray message.
    EXPECT_FALSE(AnswerPosted(std::chrono::milliseconds(200)));
}

}  // namespace
}  // namespace vokabix
