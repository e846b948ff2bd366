#pragma once

#include <windows.h>

namespace vokabix {

#ifdef VOKABIX_REST_TRACE
// Times one expiry of the rest timer, from the expiry to the tip drawn, and as a baseline
// one empty message round trip to the window under the cursor. Each expiry appends a line
// "rest <us> shown <0|1> roundtrip <us>" to the file named by VOKABIX_REST_TRACE_FILE.
class RestTrace {
public:
    RestTrace(bool restTimer, HWND tip) noexcept;
    ~RestTrace();
    RestTrace(const RestTrace&) = delete;
    RestTrace& operator=(const RestTrace&) = delete;

private:
    bool restTimer_;
    HWND tip_;
    LARGE_INTEGER start_{};
};
#else
// Builds without the trace keep nothing of it.
class RestTrace {
public:
    RestTrace(bool, HWND) noexcept {}
    RestTrace(const RestTrace&) = delete;
    RestTrace& operator=(const RestTrace&) = delete;
};
#endif

}  // namespace vokabix
