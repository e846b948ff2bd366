#pragma once

#include <string>
#include <vector>

#include "diagnostics/rolling_log.h"

namespace vokabix {

// The log and the previous logs in memory; appends fail while failing is set.
class MemoryLogStorage final : public LogStorage {
public:
    std::string current;
    std::vector<std::string> previous;
    bool failing = false;
    int sizeQueries = 0;

    std::uint64_t Size() override {
        ++sizeQueries;
        return current.size();
    }
    bool Append(std::string_view text) override {
        if (failing) {
            return false;
        }
        current += text;
        return true;
    }
    bool RollOver() override {
        previous.push_back(std::move(current));
        current.clear();
        return true;
    }
};

}  // namespace vokabix
