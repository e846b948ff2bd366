#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// Turns the text of an article into translation lines: every run of white space (line
// breaks and TABs included) becomes one space, lines are trimmed and empty ones dropped.
// Markup converters call EndLine where the format starts a new sense or example.
class LineCollector {
public:
    void Append(std::u16string_view text);
    void Append(char16_t unit);
    void EndLine();
    // Ends the current line and hands over every line collected so far.
    std::vector<std::u16string> Take();

private:
    std::vector<std::u16string> lines_;
    std::u16string current_;
    bool pendingSpace_ = false;
};

bool IsImportSpace(char16_t unit);
// Collapses white space like LineCollector, for text that must stay one line.
std::u16string OneLine(std::u16string_view text);

}  // namespace vokabix
