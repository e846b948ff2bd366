#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace vokabix {

inline constexpr std::size_t kMaxLogLineBytes = 1024;

// "2027-01-04 09:34:53Z where: reason\r\n" in UTF-8: a unit that is no UTF-8 or a control
// character becomes "?", so that a line is one line; cut to kMaxLogLineBytes.
std::string LogLine(std::chrono::system_clock::time_point time, std::string_view where,
                    std::string_view reason);

}  // namespace vokabix
