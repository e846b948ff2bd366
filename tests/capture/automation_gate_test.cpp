/*
 * Feeds a gate with read outcomes of numbered processes at chosen times and checks which processes
 * may still be read. Time is passed in as a plain number, so nothing here waits. Failures are
 * counted per process and lead to a rest that ends by itself, while an unavailable platform closes
 * the gate for all processes.
 */
#include "capture/automation_gate.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

constexpr std::uint32_t kSlow = 40;
constexpr std::uint32_t kOther = 41;
constexpr std::uint64_t kRest = AutomationGate::kRestMs;

struct Step {
    std::uint64_t now;
    std::uint32_t process;
    AutomationOutcome outcome;
    // Whether each process may be read right after the step.
    bool slowMay;
    bool otherMay;
};

TEST(AutomationGate, AProcessThatKeepsFailingIsLeftAloneForAWhile) {
    using enum AutomationOutcome;
    // Spent and Failed count alike: the read at 20 clears the first two, so those at 30, 40 and 60
    // make three and the rest begins. The failure of kOther at 50 does not add to kSlow's count.
    const Step steps[] = {
        {0, kSlow, Spent, true, true},
        {10, kSlow, Failed, true, true},
        // A good read in between starts the count again.
        {20, kSlow, Read, true, true},
        {30, kSlow, Spent, true, true},
        {40, kSlow, Failed, true, true},
        {50, kOther, Failed, true, true},
        {60, kSlow, Spent, false, true},
        {60 + kRest - 1, kOther, Nothing, false, true},
        // Its time alone over, one more read is tried; failing again sends it back at once.
        {60 + kRest, kOther, Refused, true, true},
        {70 + kRest, kSlow, Failed, false, true},
        {70 + 2 * kRest, kSlow, Read, true, true},
        {80 + 2 * kRest, kSlow, Failed, true, true},
    };
    AutomationGate gate;
    for (const Step& step : steps) {
        gate.Record(step.process, step.outcome, step.now);
        EXPECT_EQ(gate.MayRead(kSlow, step.now), step.slowMay) << step.now;
        EXPECT_EQ(gate.MayRead(kOther, step.now), step.otherMay) << step.now;
        EXPECT_FALSE(gate.IsOff());
    }
}

TEST(AutomationGate, StubsOfThePlatformSwitchItOffForGood) {
    AutomationGate gate;
    gate.Record(kSlow, AutomationOutcome::Unavailable, 0);
    EXPECT_TRUE(gate.IsOff());
    // Neither a later good read nor ten rest periods reopen the gate, even for a process that
    // never failed.
    gate.Record(kSlow, AutomationOutcome::Read, 10 * kRest);
    EXPECT_FALSE(gate.MayRead(kOther, 10 * kRest));
}

TEST(AutomationGate, ManyFailingProcessesReuseTheOldestSlots) {
    AutomationGate gate;
    for (std::uint32_t process = 1; process <= 100; ++process) {
        for (int i = 0; i < AutomationGate::kFailuresBeforeRest; ++i) {
            gate.Record(process, AutomationOutcome::Failed, process);
        }
        EXPECT_FALSE(gate.MayRead(process, process));
    }
    // Process 1 failed first and its slot has been reused, so it is no longer held back.
    EXPECT_TRUE(gate.MayRead(1, 101));
    EXPECT_FALSE(gate.MayRead(100, 101));
}

}  // namespace
}  // namespace vokabix
