#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitUsage = 2;
// Something went wrong that is not the caller's fault, such as a failed write.
inline constexpr int kExitFailure = 3;

// Each tool defines these two. The arguments come in UTF-8 without the program's name
// (on Windows converted from the wide command line); whatever the tool prints to
// std::cout is UTF-8 and goes out byte for byte.
std::string_view ToolName();
int RunTool(const std::vector<std::string>& arguments);

// "name: message" on stderr; gives the status to return.
int ReportError(int status, std::string_view message);

// What main does with the converted arguments: RunTool, with an exception or a failed
// write to std::cout reported as kExitFailure.
int RunToolReportingFailures(const std::vector<std::string>& arguments) noexcept;

}  // namespace vokabix
