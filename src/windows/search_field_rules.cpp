/*
 * Pure text rules for the search field, free of window calls: what Ctrl+Backspace deletes, when a
 * selection covers everything, and what is trimmed. Positions count UTF-16 units, and the two ends
 * of a selection may come in either order.
 */
#include "windows/search_field_rules.h"

#include <algorithm>

namespace vokabix {

std::optional<TextRange> CtrlBackspaceDeletion(std::size_t selectionStart,
                                               std::size_t selectionEnd) {
    const std::size_t start = std::min(selectionStart, selectionEnd);
    const std::size_t end = std::max(selectionStart, selectionEnd);
    if (start != end) {
        return TextRange{start, end};
    }
    // Here start equals end, so 0 means the caret stands before the first character.
    if (end == 0) {
        return std::nullopt;
    }
    return TextRange{0, end};
}

bool SelectionCoversAll(std::size_t selectionStart, std::size_t selectionEnd, std::size_t length) {
    return std::min(selectionStart, selectionEnd) == 0 &&
           std::max(selectionStart, selectionEnd) == length;
}

bool IsWhiteSpace(char16_t unit) {
    // No surrogate is in this set, so trimming unit by unit cannot split a pair.
    return (unit >= 0x09 && unit <= 0x0D) || unit == 0x20 || unit == 0x85 || unit == 0xA0 ||
           unit == 0x1680 || (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 ||
           unit == 0x2029 || unit == 0x202F || unit == 0x205F || unit == 0x3000 || unit == 0xFEFF;
}

std::u16string TrimTrailingWhiteSpace(std::u16string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1])) {
        --end;
    }
    return std::u16string(text.substr(0, end));
}

std::u16string TrimWhiteSpace(std::u16string_view text) {
    std::size_t start = 0;
    // Text of white space alone is used up here, leaving an empty view for the trailing trim.
    while (start < text.size() && IsWhiteSpace(text[start])) {
        ++start;
    }
    return TrimTrailingWhiteSpace(text.substr(start));
}

}  // namespace vokabix
