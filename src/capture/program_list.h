#pragma once

#include <string>
#include <string_view>

namespace vokabix {

// A list of executable names as the settings hold it: names separated by ';'.
inline constexpr char16_t kProgramListSeparator = u';';

// True when the executable's name is on the list, ignoring case.
bool IsListedProgram(std::u16string_view list, std::u16string_view executable);

// One name a line, for an edit field; and back from what a user typed there (names on
// lines or between ';', spaces around them and empty ones dropped).
std::u16string ProgramListLines(std::u16string_view list);
std::u16string ProgramListFromLines(std::u16string_view lines);

}  // namespace vokabix
