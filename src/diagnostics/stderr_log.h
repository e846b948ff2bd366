#pragma once

#include <cstdio>
#include <string_view>

#include "diagnostics/diagnostic_log.h"

namespace vokabix {

// The log of a command-line program: a line on the standard error per report.
class StderrLog final : public DiagnosticLog {
public:
    void Write(std::string_view where, std::string_view reason) noexcept override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(where.size()), where.data(),
                     static_cast<int>(reason.size()), reason.data());
    }
};

}  // namespace vokabix
