#include "capture/automation_gate.h"

#include <algorithm>

namespace vokabix {

bool AutomationGate::MayRead(std::uint32_t processId, std::uint64_t now) const {
    if (off_) {
        return false;
    }
    const std::size_t slot = Find(processId);
    return slot == kProcesses || now >= processes_[slot].leftAloneUntil;
}

// After its time alone a process gets one more read; one more failure sends it back.
void AutomationGate::Record(std::uint32_t processId, AutomationOutcome outcome, std::uint64_t now) {
    switch (outcome) {
        case AutomationOutcome::Unavailable:
            off_ = true;
            return;
        case AutomationOutcome::Failed:
        case AutomationOutcome::Spent: {
            Process& process = Slot(processId);
            process.lastSeen = now;
            if (++process.failures >= kFailuresBeforeRest) {
                process.leftAloneUntil = now + kRestMs;
            }
            return;
        }
        case AutomationOutcome::Read:
        case AutomationOutcome::Nothing:
        case AutomationOutcome::Refused:
            break;
    }
    if (const std::size_t slot = Find(processId); slot != kProcesses) {
        processes_[slot] = Process{};
    }
}

std::size_t AutomationGate::Find(std::uint32_t processId) const {
    const auto found =
        std::find_if(processes_.begin(), processes_.end(),
                     [processId](const Process& p) { return p.id == processId && p.failures > 0; });
    return static_cast<std::size_t>(found - processes_.begin());
}

// The process's own slot, or the one seen longest ago.
AutomationGate::Process& AutomationGate::Slot(std::uint32_t processId) {
    if (const std::size_t slot = Find(processId); slot != kProcesses) {
        return processes_[slot];
    }
    Process& oldest = *std::min_element(
        processes_.begin(), processes_.end(),
        [](const Process& a, const Process& b) { return a.lastSeen < b.lastSeen; });
    oldest = Process{processId, 0, 0, 0};
    return oldest;
}

}  // namespace vokabix
