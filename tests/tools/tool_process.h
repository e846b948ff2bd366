#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vokabix {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with these arguments, passed as they stand, and the input on its
// standard input, and waits for it.
ToolRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::string& input = {});

// The lines of the text, each without its LF.
std::vector<std::string> OutputLines(const std::string& text);

void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);

// Every file of a folder with its bytes and modification time, to show that a run
// wrote nothing.
struct FileState {
    std::string bytes;
    std::filesystem::file_time_type written;

    friend bool operator==(const FileState&, const FileState&) = default;
};
std::map<std::string, FileState> FolderState(const std::filesystem::path& folder);

}  // namespace vokabix
