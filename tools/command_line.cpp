/*
 * Sorts the arguments of a tool into options with their values and positional arguments, and
 * converts single arguments to paths and counts. ParseArguments makes one pass and stops at the
 * first error, so the result then holds only what came before it, and callers must look at error
 * first.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>

namespace vokabix {

// The span points into this object's map, so it must not outlive the object.
std::span<const std::string> ParsedArguments::Values(std::string_view option) const {
    const auto found = options.find(option);
    if (found == options.end()) {
        return {};
    }
    return found->second;
}

ParsedArguments ParseArguments(std::span<const std::string> arguments,
                               std::span<const OptionSpec> options) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The size test guards argument[0] and makes an empty argument positional, like a lone
        // "-".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            parsed.positionals.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const auto spec = std::ranges::find(options, argument, &OptionSpec::name);
        if (spec == options.end()) {
            parsed.error = "unknown option " + argument;
            return parsed;
        }
        if (parsed.Has(argument)) {
            parsed.error = argument + " given twice";
            return parsed;
        }
        const auto valueCount = static_cast<std::size_t>(spec->valueCount);
        // As i is below the size, the subtraction cannot wrap. With 4 arguments and i = 2, one is
        // left, so an option with two values is refused.
        if (arguments.size() - i - 1 < valueCount) {
            parsed.error = argument + " needs " + std::to_string(valueCount) +
                           (valueCount == 1 ? " value" : " values");
            return parsed;
        }
        const auto first = arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1;
        parsed.options[argument].assign(first, first + static_cast<std::ptrdiff_t>(valueCount));
        // Skips the values, and the loop's own step then passes the option.
        i += valueCount;
    }
    return parsed;
}

std::filesystem::path PathFromArgument(const std::string& argument) {
    // A char8_t string makes path read the bytes as UTF-8; on Windows a plain string would be read
    // in the system code page.
    return std::u8string(argument.begin(), argument.end());
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::optional<std::int32_t> ParseCount(std::string_view text) {
    // from_chars would accept a leading minus, so digits are checked first. What can still fail is
    // the range, as with 2147483648.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace vokabix
