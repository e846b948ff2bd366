#include "tooltip/tip_layout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>

#include "tooltip/dpi_scale.h"
#include "tooltip/flow_items.h"
#include "tooltip/flow_layout.h"

namespace vokabix {
namespace {

constexpr int kUnbounded = 1 << 28;

void Append(TipLayout& into, const TipLayout& part, int dx, int dy) {
    for (const TextBox& text : part.texts) {
        into.texts.push_back(text);
        into.texts.back().rect.x += dx;
        into.texts.back().rect.y += dy;
    }
    for (const IconBox& icon : part.icons) {
        into.icons.push_back(icon);
        into.icons.back().rect.x += dx;
        into.icons.back().rect.y += dy;
    }
    into.width = std::max(into.width, dx + part.width);
    into.height = std::max(into.height, dy + part.height);
}

int AlignOffset(CellAlign align, int boxWidth, int partWidth) {
    const int room = std::max(0, boxWidth - partWidth);
    switch (align) {
        case CellAlign::Center:
            return room / 2;
        case CellAlign::Right:
            return room;
        case CellAlign::Left:
            break;
    }
    return 0;
}

TipLayout Stack(const std::vector<FlowBlock>& blocks, CellAlign align, int boxWidth) {
    TipLayout stacked;
    stacked.width = boxWidth;
    int y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const TipLayout& part = blocks[i].part;
        Append(stacked, part, AlignOffset(align, boxWidth, part.width), y);
        y += part.height + (i + 1 < blocks.size() ? blocks[i].gapBelow : 0);
    }
    stacked.height = y;
    return stacked;
}

int WidestPart(const std::vector<FlowBlock>& blocks) {
    int widest = 0;
    for (const FlowBlock& block : blocks) {
        widest = std::max(widest, block.part.width);
    }
    return widest;
}

struct ColumnWidths {
    std::vector<int> natural;
    std::vector<int> minimum;
};

// Columns get their natural width when the table fits; otherwise each keeps its minimum
// and the room left is shared in proportion to how much more each would like.
std::vector<int> FitColumns(const ColumnWidths& columns, int available) {
    const auto sum = [](const std::vector<int>& widths) {
        return std::accumulate(widths.begin(), widths.end(), std::int64_t{0});
    };
    const std::int64_t natural = sum(columns.natural);
    const std::int64_t minimum = sum(columns.minimum);
    if (natural <= available) {
        return columns.natural;
    }
    if (minimum >= available) {
        return columns.minimum;
    }
    const std::int64_t extra = available - minimum;
    const std::int64_t wanted = natural - minimum;
    std::vector<int> widths = columns.minimum;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        widths[i] += static_cast<int>(extra * (columns.natural[i] - columns.minimum[i]) / wanted);
    }
    return widths;
}

class LayoutEngine {
public:
    LayoutEngine(const StyleSheet& styles, FontMetrics& metrics, int dpi)
        : styles_(styles),
          metrics_(metrics),
          dpi_(dpi),
          layoutTable_([this](const FlowItem& table, int available) {
              return LayoutTable(table, available);
          }) {}

    TipLayout LayoutFlow(const std::vector<FlowItem>& items, int available) {
        const std::vector<FlowBlock> blocks =
            BreakIntoLines(items, available, breakWords_, metrics_, layoutTable_);
        return Stack(blocks, CellAlign::Left, WidestPart(blocks));
    }

private:
    struct Cell {
        const MarkupNode* node;
        std::vector<FlowItem> items;
    };

    struct CellWidths {
        int natural = 0;
        int minimum = 0;
    };

    TipLayout LayoutTable(const FlowItem& table, int available) {
        const InlineStyle style{table.font, table.href};
        std::vector<std::vector<Cell>> rows;
        ColumnWidths columns;
        for (const MarkupNode& row : table.table->children) {
            rows.emplace_back();
            for (const MarkupNode& cell : row.children) {
                Cell& added = rows.back().emplace_back(Cell{&cell, {}});
                CollectFlowItems(cell.children, style, styles_, dpi_, added.items);
                const std::size_t column = rows.back().size() - 1;
                if (column >= columns.natural.size()) {
                    columns.natural.push_back(0);
                    columns.minimum.push_back(0);
                }
                const CellWidths widths = WidthsOf(added);
                columns.natural[column] = std::max(columns.natural[column], widths.natural);
                columns.minimum[column] = std::max(columns.minimum[column], widths.minimum);
            }
        }
        return PlaceRows(rows, FitColumns(columns, available));
    }

    TipLayout PlaceRows(const std::vector<std::vector<Cell>>& rows,
                        const std::vector<int>& widths) {
        TipLayout placed;
        placed.width = std::accumulate(widths.begin(), widths.end(), 0);
        for (const std::vector<Cell>& row : rows) {
            std::vector<TipLayout> cells;
            int rowHeight = 0;
            for (std::size_t column = 0; column < row.size(); ++column) {
                const std::vector<FlowBlock> blocks = BreakIntoLines(
                    row[column].items, widths[column], breakWords_, metrics_, layoutTable_);
                cells.push_back(Stack(blocks, row[column].node->align, widths[column]));
                rowHeight = std::max(rowHeight, cells.back().height);
            }
            // Cells are centred vertically in their row, as td is by default.
            int x = 0;
            const int rowTop = placed.height;
            for (std::size_t column = 0; column < row.size(); ++column) {
                Append(placed, cells[column], x, rowTop + (rowHeight - cells[column].height) / 2);
                x += widths[column];
            }
            placed.height = rowTop + rowHeight;
        }
        return placed;
    }

    // A cell's widths depend on nothing but its own content, so nested tables are
    // measured once however often the tables around them are laid out.
    CellWidths WidthsOf(const Cell& cell) {
        const auto cached = widthsCache_.find(cell.node);
        if (cached != widthsCache_.end()) {
            return cached->second;
        }
        const bool breakWords = breakWords_;
        breakWords_ = true;
        const int natural = LayoutFlow(cell.items, kUnbounded).width;
        breakWords_ = false;
        const int minimum = LayoutFlow(cell.items, 0).width;
        breakWords_ = breakWords;
        const int fixed = ScaleToDpi(cell.node->width, dpi_);
        const CellWidths widths{std::max(natural, fixed), std::max(minimum, fixed)};
        widthsCache_.emplace(cell.node, widths);
        return widths;
    }

    const StyleSheet& styles_;
    FontMetrics& metrics_;
    const int dpi_;
    const TableLayouter layoutTable_;
    bool breakWords_ = true;
    std::map<const MarkupNode*, CellWidths> widthsCache_;
};

}  // namespace

TipLayout LayoutMarkup(const std::vector<MarkupNode>& nodes, const StyleSheet& styles,
                       FontMetrics& metrics, const LayoutOptions& options) {
    std::vector<FlowItem> items;
    const FontSpec font{.pixelSize = ScaleToDpi(options.defaultFontSize, options.dpi)};
    CollectFlowItems(nodes, {font, {}}, styles, options.dpi, items);
    return LayoutEngine(styles, metrics, options.dpi)
        .LayoutFlow(items, options.maxWidth > 0 ? options.maxWidth : kUnbounded);
}

}  // namespace vokabix
