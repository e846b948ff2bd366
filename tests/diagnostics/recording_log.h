#pragma once

#include <string>
#include <vector>

#include "diagnostics/diagnostic_log.h"

namespace vokabix {

// "where: reason" per line written, in order.
class RecordingLog final : public DiagnosticLog {
public:
    std::vector<std::string> lines;

    void Write(std::string_view where, std::string_view reason) noexcept override {
        lines.push_back(std::string(where) + ": " + std::string(reason));
    }
};

}  // namespace vokabix
