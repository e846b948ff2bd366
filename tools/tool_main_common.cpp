/*
 * Turns the outcome of a tool into an exit status, with errors going to stderr.
 */
#include <exception>
#include <iostream>

#include "tool_main.h"

namespace vokabix {

int ReportError(int status, std::string_view message) {
    // Sends out pending output first, so that it comes before the message on a shared terminal.
    std::cout.flush();
    std::cerr << ToolName() << ": " << message << '\n';
    return status;
}

int RunToolReportingFailures(const std::vector<std::string>& arguments) noexcept {
    try {
        const int status = RunTool(arguments);
        // A failed write may show only when the buffer is flushed, so the stream is tested
        // afterwards.
        std::cout.flush();
        return std::cout ? status : ReportError(kExitFailure, "cannot write the output");
    } catch (const std::exception& error) {
        return ReportError(kExitFailure, error.what());
    }
}

}  // namespace vokabix
