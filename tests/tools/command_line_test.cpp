/*
 * Checks ParseArguments, which sorts a list of words into options with their values and
 * positionals, and ParseCount, which reads a plain number. The parser tests share one small table
 * of options. A good parse leaves error empty, and a bad one puts a line of text there.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <array>

namespace vokabix {
namespace {

// The number is how many of the following words belong to the option, so "--range" takes the next
// two.
constexpr std::array<OptionSpec, 3> kOptions{{{"--dicts", 1}, {"--json", 0}, {"--range", 2}}};

ParsedArguments Parse(std::vector<std::string> arguments) {
    return ParseArguments(arguments, kOptions);
}

using Strings = std::vector<std::string>;

// Copies into a vector because std::span has no == to compare with.
Strings Of(std::span<const std::string> values) {
    return {values.begin(), values.end()};
}

TEST(CommandLine, TakesOptionsAmongPositionals) {
    const auto parsed = Parse({"dump", "--dicts", "/d", "en-ru", "--json"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.positionals, (Strings{"dump", "en-ru"}));
    EXPECT_EQ(Of(parsed.Values("--dicts")), (Strings{"/d"}));
    EXPECT_TRUE(parsed.Has("--json"));
    EXPECT_TRUE(parsed.Values("--json").empty());
    EXPECT_FALSE(parsed.Has("--range"));
}

TEST(CommandLine, DoubleDashEndsTheOptions) {
    // The first "--" is dropped and the words after it are positionals, the second "--" among
    // them.
    const auto parsed = Parse({"--json", "--", "--dicts", "-x", "--"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.positionals, (Strings{"--dicts", "-x", "--"}));
    EXPECT_FALSE(parsed.Has("--dicts"));
}

TEST(CommandLine, ValuesAreTakenAsTheyStand) {
    // A value is taken whatever it looks like: "--range" swallows "--json", and the "--" after
    // "--dicts" does not end the options.
    const auto parsed = Parse({"--range", "-1", "--json", "--dicts", "--", "text"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(Of(parsed.Values("--range")), (Strings{"-1", "--json"}));
    EXPECT_EQ(Of(parsed.Values("--dicts")), (Strings{"--"}));
    EXPECT_EQ(parsed.positionals, (Strings{"text"}));
}

TEST(CommandLine, LoneDashIsPositional) {
    EXPECT_EQ(Parse({"-"}).positionals, (Strings{"-"}));
}

struct BadCase {
    Strings arguments;
    std::string error;
};

// GoogleTest finds this through the namespace of BadCase, so the two must stay together.
void PrintTo(const BadCase& tested, std::ostream* out) {
    for (const auto& argument : tested.arguments) {
        *out << (&argument == &tested.arguments.front() ? "" : " ") << argument;
    }
}

class BadArguments : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArguments, AreReportedInOneLine) {
    EXPECT_EQ(Parse(GetParam().arguments).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, BadArguments,
                         ::testing::Values(BadCase{{"--verbose"}, "unknown option --verbose"},
                                           BadCase{{"x", "-j"}, "unknown option -j"},
                                           BadCase{{"--dicts"}, "--dicts needs 1 value"},
                                           BadCase{{"--range", "1"}, "--range needs 2 values"},
                                           BadCase{{"--json", "--json"}, "--json given twice"}));

TEST(CommandLine, CountsArePlainDecimalNumbers) {
    EXPECT_EQ(ParseCount("0"), 0);
    EXPECT_EQ(ParseCount("0012"), 12);
    EXPECT_EQ(ParseCount("2147483647"), 2147483647);
    // 2147483648 is one above the largest 32-bit int and must give no value instead of wrapping
    // round.
    for (const char* bad : {"", "-1", "+1", "1x", " 1", "2147483648", "1.5"}) {
        EXPECT_EQ(ParseCount(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace vokabix
