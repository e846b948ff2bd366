#include "import/line_collector.h"

#include <utility>

namespace vokabix {

bool IsImportSpace(char16_t unit) {
    // NUL would end the parse of a .dic file, so it is treated as space.
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n' || unit == 0 ||
           unit == 0x0B || unit == 0x0C || unit == 0x2028 || unit == 0x2029;
}

void LineCollector::Append(std::u16string_view text) {
    for (const char16_t unit : text) {
        Append(unit);
    }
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
        lines_.push_back(std::move(current_));
        current_.clear();
    }
    pendingSpace_ = false;
}

std::vector<std::u16string> LineCollector::Take() {
    EndLine();
    return std::exchange(lines_, {});
}

std::u16string OneLine(std::u16string_view text) {
    LineCollector collector;
    collector.Append(text);
    std::vector<std::u16string> lines = collector.Take();
    return lines.empty() ? std::u16string() : std::move(lines.front());
}

}  // namespace vokabix
