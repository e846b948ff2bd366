#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "capture/automation_gate.h"
#include "capture/capture_ports.h"
#include "settings/settings.h"

namespace vokabix {

// Posted to the receiver when a read is done; wParam is the read's number.
inline constexpr UINT kAutomationAnswerMessage = WM_APP + 1;

// Reads windows without a classic source through UI Automation, on a thread of its own in
// the multi-threaded apartment: a provider in another program may be slow or hung, and
// the user-interface thread never waits for it. One read at a time; the answer is posted.
class AutomationSourceWin {
public:
    // The whole read of one rest; a read past it shows nothing.
    static constexpr std::chrono::milliseconds kBudget{150};

    // The settings outlive the source; UIAutomation switches it.
    AutomationSourceWin(const Settings& settings, HWND receiver) noexcept
        : settings_(settings), receiver_(receiver) {}
    AutomationSourceWin(const AutomationSourceWin&) = delete;
    AutomationSourceWin& operator=(const AutomationSourceWin&) = delete;
    ~AutomationSourceWin();

    // False, and nothing started, when the setting or the gate says no, or the read of an
    // earlier rest is still in a provider's call.
    bool StartRead(HWND window, hook::ScreenPoint point) noexcept;
    void Cancel() noexcept { latest_.fetch_add(1); }
    // On kAutomationAnswerMessage: the answer, if it belongs to the latest read.
    std::optional<SourceText> TakeAnswer(WPARAM number) noexcept;
    // Off until the program ends: the system has no usable client.
    bool IsSwitchedOff() noexcept;

private:
    struct Job {
        std::uint64_t number = 0;
        hook::ScreenPoint point;
        std::uint32_t processId = 0;
        std::chrono::steady_clock::time_point deadline;
    };
    struct Answer {
        std::uint64_t number = 0;
        SourceText read;
    };

    void Run() noexcept;
    // False once the source is off for good.
    bool Finish(const Job& job, const AutomationRead& read);

    const Settings& settings_;
    HWND receiver_;
    std::atomic<std::uint64_t> latest_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> job_;
    std::optional<Answer> answer_;
    AutomationGate gate_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace vokabix
