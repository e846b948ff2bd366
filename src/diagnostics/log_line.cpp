#include "diagnostics/log_line.h"

#include <cstdio>

namespace vokabix {
namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    const auto second = static_cast<unsigned char>(text.size() > 1 ? text[1] : 0);
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

void AppendClean(std::string& line, std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        const bool control =
            length == 1 && (static_cast<unsigned char>(text[0]) < 0x20 || text[0] == 0x7F);
        if (length == 0 || control) {
            line += '?';
            text.remove_prefix(1);
        } else {
            line.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
}

// Back to the start of the UTF-8 sequence that holds byte limit, so that a cut splits none.
std::size_t CutPoint(const std::string& line, std::size_t limit) {
    while (limit > 0 && (static_cast<unsigned char>(line[limit]) & 0xC0) == 0x80) {
        --limit;
    }
    return limit;
}

}  // namespace

std::string LogLine(std::chrono::system_clock::time_point time, std::string_view where,
                    std::string_view reason) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss clock(seconds - day);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u %02d:%02d:%02dZ ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::string line = stamp;
    AppendClean(line, where);
    line += ": ";
    AppendClean(line, reason);
    constexpr std::size_t kEnd = 2;
    if (line.size() > kMaxLogLineBytes - kEnd) {
        line.resize(CutPoint(line, kMaxLogLineBytes - kEnd));
    }
    line += "\r\n";
    return line;
}

}  // namespace vokabix
