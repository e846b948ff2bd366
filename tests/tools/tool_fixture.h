#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tool_process.h"

namespace vokabix {

// A fresh dictionaries folder per test, filled with copies of the sample dictionaries
// or with fixture files.
class ToolTest : public ::testing::Test {
protected:
    ToolTest() { std::filesystem::create_directories(Dicts()); }

    std::filesystem::path Dicts() const { return temp_.path() / "Dicts"; }
    const std::filesystem::path& Temp() const { return temp_.path(); }

    void CopySamples() const {
        for (const char* name : {"en-ru.dic", "en-ru.cfg", "ru-en.dic", "ru-en.cfg"}) {
            std::filesystem::copy_file(std::filesystem::path(VOKABIX_SAMPLE_DICTS) / name,
                                       Dicts() / name);
        }
    }
    // The sample set in a known order: English-Russian first.
    void CopySamplesInOrder() const {
        CopySamples();
        Write("order", "en-ru.dic\r\nru-en.dic\r\n");
    }
    void Write(const std::string& name, const std::string& bytes) const {
        WriteBytes(Dicts() / name, bytes);
    }
    std::string Read(const std::string& name) const { return ReadBytes(Dicts() / name); }

    // The tool with --dicts pointing at the fixture folder.
    ToolRun Dict(std::vector<std::string> arguments) const {
        return Run(VOKABIX_DICT_TOOL, std::move(arguments));
    }
    // Its index cache in the test's folder, unless the arguments say otherwise.
    ToolRun Lookup(std::vector<std::string> arguments, const std::string& input = {}) const {
        const auto says = [&](const char* option) {
            return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
        };
        if (!says("--index-cache") && !says("--no-index-cache")) {
            arguments.insert(arguments.begin(), {"--index-cache", IndexCache().string()});
        }
        return Run(VOKABIX_LOOKUP_TOOL, std::move(arguments), input);
    }
    std::filesystem::path IndexCache() const { return temp_.path() / "IndexCache"; }

private:
    ToolRun Run(const char* program, std::vector<std::string> arguments,
                const std::string& input = {}) const {
        arguments.insert(arguments.begin(), {"--dicts", Dicts().string()});
        return RunProgram(program, arguments, input);
    }

    TempFolder temp_;
};

// Expects a usage error: status 2, one line on stderr, nothing on stdout.
inline void ExpectUsageError(const ToolRun& run) {
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(OutputLines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
}

}  // namespace vokabix
