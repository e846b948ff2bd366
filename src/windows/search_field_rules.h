#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vokabix {

// A range of the field's text, [start, end) in UTF-16 units.
struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

// Ctrl+Backspace in the search field: the selection, or with none everything from the
// start to the caret; none when there is nothing to delete.
std::optional<TextRange> CtrlBackspaceDeletion(std::size_t selectionStart,
                                               std::size_t selectionEnd);

// A paste over the whole content (an empty field counts) is trimmed afterwards.
bool SelectionCoversAll(std::size_t selectionStart, std::size_t selectionEnd, std::size_t length);

// Spaces, tabs, line breaks and the other Unicode spaces.
bool IsWhiteSpace(char16_t unit);
std::u16string TrimWhiteSpace(std::u16string_view text);
std::u16string TrimTrailingWhiteSpace(std::u16string_view text);

}  // namespace vokabix
