/*
 * Runs a program through the shell and gathers its exit status, output and error text, with
 * helpers for file bytes, lines and folder contents. RunProgram feeds the input from a scratch
 * file and sends errors to another, so standard output is the only pipe to drain while the program
 * runs.
 */
#include "tool_process.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "temp_folder.h"

namespace vokabix {
namespace {

// Between single quotes the shell changes nothing, but a quote ends them. Each one therefore
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

ToolRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::string& input) {
    const TempFolder scratch;
    const auto errPath = scratch.path() / "stderr";
    const auto inPath = scratch.path() / "stdin";
    WriteBytes(inPath, input);
    std::string command = ShellQuoted(program.string());
    for (const auto& argument : arguments) {
        command += ' ' + ShellQuoted(argument);
    }
    command += " 2>" + ShellQuoted(errPath.string()) + " <" + ShellQuoted(inPath.string());

    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot start " + command);
    }
    ToolRun run;
    std::array<char, 4096> buffer;
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), read);
    }
    // pclose waits for the program to end, so the error file is complete when it is read below.
    // The status is -1 if there was no normal exit.
    const int waited = pclose(pipe);
    run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    run.err = ReadBytes(errPath);
    return run;
}

std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    // Keeps a last line without a line break: "a\nb" and "a\nb\n" both give two lines, and an
    // empty text gives none.
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// A file that cannot be opened reads as empty; nothing is thrown.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Holds the write time beside the bytes, so a file rewritten with the same content can still be
// noticed.
std::map<std::string, FileState> FolderState(const std::filesystem::path& folder) {
    std::map<std::string, FileState> state;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        state[item.path().filename().string()] = {ReadBytes(item.path()), item.last_write_time()};
    }
    return state;
}

}  // namespace vokabix
