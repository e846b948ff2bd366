#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// An option such as "--range", followed by valueCount arguments taken as they stand.
struct OptionSpec {
    std::string_view name;
    int valueCount = 0;
};

struct ParsedArguments {
    std::map<std::string, std::vector<std::string>, std::less<>> options;
    std::vector<std::string> positionals;
    // Empty when the arguments were well formed; else a one-line reason.
    std::string error;

    bool Has(std::string_view option) const { return options.contains(option); }
    // The option's values; empty when it was not given.
    std::span<const std::string> Values(std::string_view option) const;
};

// Options may stand anywhere among the positional arguments until "--", after which
// every argument is positional, so a text may begin with "-". A lone "-" is positional.
// Unknown options, missing values and an option given twice are errors.
ParsedArguments ParseArguments(std::span<const std::string> arguments,
                               std::span<const OptionSpec> options);

// An argument taken as UTF-8, as the tools receive every argument.
std::filesystem::path PathFromArgument(const std::string& argument);
// A path for messages, in UTF-8.
std::string PathText(const std::filesystem::path& path);

// Plain decimal digits only, within the 32-bit signed range.
std::optional<std::int32_t> ParseCount(std::string_view text);

}  // namespace vokabix
