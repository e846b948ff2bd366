/*
 * Times the life of a RestTrace object and appends one line about it to a file. The constructor
 * only reads the counter; the destructor does the measuring and writing, and returns at once when
 * the expiry was not the rest timer's.
 */
#include "capture/rest_trace_win.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vokabix {
namespace {

double MicrosecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now{};
    LARGE_INTEGER frequency{};
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    // Ticks over ticks per second, scaled to microseconds: 25,000 ticks at 10,000,000 a second
    // give 2,500.
    return 1e6 * static_cast<double>(now.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

double RoundTripMicroseconds(HWND window) {
    LARGE_INTEGER start{};
    ::QueryPerformanceCounter(&start);
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer);
    return MicrosecondsSince(start);
}

}  // namespace

RestTrace::RestTrace(bool restTimer, HWND tip) noexcept : restTimer_(restTimer), tip_(tip) {
    ::QueryPerformanceCounter(&start_);
}

RestTrace::~RestTrace() {
    if (!restTimer_) {
        return;
    }
    // Read before anything else, as the round trip below may wait up to 1000 ms and must not count
    // towards the rest time.
    const double rest = MicrosecondsSince(start_);
    const bool shown = ::IsWindowVisible(tip_) != FALSE;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    const double roundTrip = RoundTripMicroseconds(::WindowFromPoint(cursor));
    const wchar_t* file = ::_wgetenv(L"VOKABIX_REST_TRACE_FILE");
    if (file == nullptr) {
        return;
    }
    if (FILE* trace = ::_wfopen(file, L"a")) {
        // Whole microseconds: the program's locale writes decimal commas.
        std::fprintf(trace, "rest %lld shown %d roundtrip %lld\n", std::llround(rest),
                     shown ? 1 : 0, std::llround(roundTrip));
        std::fclose(trace);
    }
}

}  // namespace vokabix
