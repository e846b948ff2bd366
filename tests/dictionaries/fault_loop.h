#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_file_system.h"

namespace vokabix {

enum class Fault { Fail, Kill };

inline const char* FaultName(Fault fault) {
    return fault == Fault::Fail ? "fail" : "kill";
}

// Runs the write once per step that a clean run takes and per kind of fault at that step,
// each time on a fresh copy of the files. After a kill the next process starts on what
// was left. check gets the files, the fault, the step and what the write reported.
inline void ForEachFault(const FakeFileSystem& initial,
                         const std::function<bool(FakeFileSystem&)>& write,
                         const std::function<void(FakeFileSystem&, Fault, int, bool)>& check) {
    FakeFileSystem clean = initial;
    ASSERT_TRUE(write(clean));
    ASSERT_GT(clean.steps, 0);
    for (int step = 1; step <= clean.steps; ++step) {
        for (const Fault fault : {Fault::Fail, Fault::Kill}) {
            FakeFileSystem files = initial;
            (fault == Fault::Fail ? files.failAtStep : files.killAtStep) = step;
            const bool reported = write(files);
            files.Restart();
            SCOPED_TRACE(std::string(FaultName(fault)) + " at step " + std::to_string(step) +
                         " of " + std::to_string(clean.steps));
            check(files, fault, step, reported);
        }
    }
}

}  // namespace vokabix
