#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "import/import_limits.h"
#include "import/import_lines.h"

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
    // Room for this many units of lines, so that an article that long is not moved as it
    // grows.
    void Reserve(std::size_t units);
    // Ends the current line and hands over every line collected so far.
    ImportLines Take();
    // The same into the caller's lines, whose buffer comes here for its room: a reader
    // that collects article after article into one entry allocates only as its lines grow.
    void TakeInto(ImportLines& lines);

private:
    // Room for this many more units after the collected ones.
    char16_t* MakeRoom(std::size_t units);

    // The lines collected so far, and after them the current one from lineStart_.
    ImportLines lines_;
    std::size_t lineStart_ = 0;
    bool pendingSpace_ = false;
    std::uint64_t memoryLimit_;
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
