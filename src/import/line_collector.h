#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_limits.h"

namespace vokabix {

// Turns the text of an article into translation lines: every run of white space (line
// breaks and TABs included) becomes one space, lines are trimmed and empty ones dropped.
// Markup converters call EndLine where the format starts a new sense or example. Past
// its memory limit of lines it throws ArticleTooLarge.
class LineCollector {
public:
    explicit LineCollector(std::uint64_t memoryLimit = kArticleMemoryLimit)
        : memoryLimit_(memoryLimit) {}

    void Append(std::u16string_view text);
    void Append(char16_t unit);
    void EndLine();
    // Room for a line of this many units, so that one that long is not moved as it grows.
    void Reserve(std::size_t units);
    // Ends the current line and hands over every line collected so far.
    std::vector<std::u16string> Take();
    // The same into the caller's lines, whose strings keep their room: a reader that
    // collects article after article into one entry allocates only as its lines grow.
    void TakeInto(std::vector<std::u16string>& lines);

private:
    void MakeRoom(std::size_t units);

    // The first count_ lines are collected; the strings after them are kept for their room.
    std::vector<std::u16string> lines_;
    std::size_t count_ = 0;
    // The line being collected is the first length_ units of current_.
    std::u16string current_;
    std::size_t length_ = 0;
    bool pendingSpace_ = false;
    std::uint64_t memoryLimit_;
    // What the collected lines take.
    std::uint64_t bytes_ = 0;
};

// NUL would end the parse of a .dic file, so it is treated as space.
inline bool IsImportSpace(char16_t unit) {
    if (unit > u' ') {
        return unit == 0x2028 || unit == 0x2029;
    }
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n' || unit == 0 ||
           unit == 0x0B || unit == 0x0C;
}

// Collapses white space like LineCollector, for text that must stay one line.
std::u16string OneLine(std::u16string_view text);
// The same into the caller's string, keeping its buffer.
void OneLine(std::u16string_view text, std::u16string& line);
// True when OneLine would give the text back unchanged.
bool IsOneLine(std::u16string_view text);
// True when OneLine would give anything at all.
bool HasText(std::u16string_view text);

}  // namespace vokabix
