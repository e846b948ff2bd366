#pragma once

#include <array>
#include <cstdint>

#include "capture/automation_reader.h"

namespace vokabix {

// Whether a rest may ask UI Automation at all: never again once the platform showed it
// has only stubs, and not for a while in a process whose reads keep failing or running
// past their budget. Times are milliseconds of a steady clock.
class AutomationGate {
public:
    static constexpr int kFailuresBeforeRest = 3;
    static constexpr std::uint64_t kRestMs = 30'000;

    bool IsOff() const { return off_; }
    void SwitchOff() { off_ = true; }
    bool MayRead(std::uint32_t processId, std::uint64_t now) const;
    // A read that was cancelled because the cursor moved on is not the program's fault
    // and is not recorded.
    void Record(std::uint32_t processId, AutomationOutcome outcome, std::uint64_t now);

private:
    struct Process {
        std::uint32_t id = 0;
        int failures = 0;
        std::uint64_t leftAloneUntil = 0;
        std::uint64_t lastSeen = 0;
    };
    static constexpr std::size_t kProcesses = 16;

    // The slot of a process with failures on record; kProcesses when there is none.
    std::size_t Find(std::uint32_t processId) const;
    Process& Slot(std::uint32_t processId);

    bool off_ = false;
    std::array<Process, kProcesses> processes_{};
};

}  // namespace vokabix
