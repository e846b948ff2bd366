#pragma once

#include <cstdio>
#include <string_view>

namespace vokabix {

// Where every layer reports what went wrong behind the user's back. Only the program's own
// words and at most a headword: never the text the user reads or writes.
class DiagnosticLog {
public:
    virtual ~DiagnosticLog() = default;
    // where: the part that failed ("save", "load"); reason: what happened. Returns at once
    // and never throws, whatever the thread.
    virtual void Write(std::string_view where, std::string_view reason) noexcept = 0;
};

// A window's handler of that message threw; the message went to the default procedure.
inline void LogHandlerFailure(DiagnosticLog& log, std::string_view where,
                              unsigned message) noexcept {
    char reason[48];
    std::snprintf(reason, sizeof reason, "a handler of message 0x%04X failed", message);
    log.Write(where, reason);
}

}  // namespace vokabix
