#include "import/line_collector.h"

#include <utility>

namespace vokabix {

namespace {

// Appends the text with its white space collapsed to single spaces, none at the front of
// the line; a space owed at the end is left in pendingSpace. Writes into room made once.
void AppendCollapsed(std::u16string& line, bool& pendingSpace, std::u16string_view text) {
    const std::size_t start = line.size();
    // At most one space before each unit, and only after a space unit: one more at most.
    line.resize(start + text.size() + 1);
    char16_t* const first = line.data();
    char16_t* to = first + start;
    for (const char16_t unit : text) {
        if (IsImportSpace(unit)) {
            pendingSpace = to != first;
            continue;
        }
        if (pendingSpace) {
            *to++ = u' ';
            pendingSpace = false;
        }
        *to++ = unit;
    }
    line.resize(static_cast<std::size_t>(to - first));
}

}  // namespace

void LineCollector::Append(std::u16string_view text) {
    AppendCollapsed(current_, pendingSpace_, text);
}

void LineCollector::Append(char16_t unit) {
    if (IsImportSpace(unit)) {
        pendingSpace_ = !current_.empty();
        return;
    }
    if (pendingSpace_) {
        current_.push_back(u' ');
        pendingSpace_ = false;
    }
    current_.push_back(unit);
}

void LineCollector::EndLine() {
    if (!current_.empty()) {
        // A copy of exact size: current_ keeps its room for the next line.
        lines_.emplace_back(current_);
        current_.clear();
    }
    pendingSpace_ = false;
}

std::vector<std::u16string> LineCollector::Take() {
    EndLine();
    return std::exchange(lines_, {});
}

std::u16string OneLine(std::u16string_view text) {
    std::u16string line;
    OneLine(text, line);
    return line;
}

void OneLine(std::u16string_view text, std::u16string& line) {
    line.clear();
    bool pendingSpace = false;
    AppendCollapsed(line, pendingSpace, text);
}

bool IsOneLine(std::u16string_view text) {
    if (text.empty() || text.front() == u' ' || text.back() == u' ') {
        return text.empty();
    }
    bool afterSpace = false;
    for (const char16_t unit : text) {
        if (unit == u' ') {
            if (afterSpace) {
                return false;
            }
            afterSpace = true;
        } else if (IsImportSpace(unit)) {
            return false;
        } else {
            afterSpace = false;
        }
    }
    return true;
}

bool HasText(std::u16string_view text) {
    for (const char16_t unit : text) {
        if (!IsImportSpace(unit)) {
            return true;
        }
    }
    return false;
}

}  // namespace vokabix
