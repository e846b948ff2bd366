#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vokabix {

enum class MarkupKind { Text, Break, Bold, Span, Link, Icon, Table, Row, Cell };

enum class CellAlign { Left, Center, Right };

// One element or text run of the tooltip markup. The parser guarantees the table
// structure: a Table holds only Rows, a Row only Cells.
struct MarkupNode {
    MarkupKind kind = MarkupKind::Text;
    std::u16string text;       // Text
    std::u16string className;  // Span
    std::u16string href;       // Link
    int breakSpace = 0;        // Break: pixels left below the line it ends
    std::uint32_t iconHandle = 0;
    int width = 0;  // Icon; Cell (0: as wide as its content)
    int height = 0;
    CellAlign align = CellAlign::Left;
    std::vector<MarkupNode> children;
};

}  // namespace vokabix
