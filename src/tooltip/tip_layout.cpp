#include "tooltip/tip_layout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>

#include "dpi/dpi_scale.h"
#include "tooltip/flow_items.h"
#include "tooltip/flow_layout.h"

namespace vokabix {
namespace {

// Large enough to act as no limit, yet far enough below the largest int that adding positions to
// it does not overflow.
constexpr int kUnbounded = 1 << 28;
// Pixels between the last line of a cut content and the notice below it.
constexpr int kNoticeGap = 3;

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
    // The size only ever grows: a part of 50 x 10 appended at 10, 25 to a layout of 100 x 20
    // leaves the width at 100 and makes the height 35.
    into.width = std::max(into.width, dx + part.width);
    into.height = std::max(into.height, dy + part.height);
}

int AlignOffset(CellAlign align, int boxWidth, int partWidth) {
    // A part wider than its box starts at the left edge and runs out on the right, whatever the
    // alignment. A part of 40 in a box of 100 is moved by 30 when centred and by 60 when right
    // aligned.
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

// The widest columns give up room first, down to a common width, so that narrow ones
// (a spacer, an icon) keep theirs as long as any column is wider.
std::vector<int> CapColumns(const std::vector<int>& minimum, int available) {
    // The sum never falls as the level rises, which is what allows the bisection below.
    const auto sumBelow = [&](int level) {
        std::int64_t sum = 0;
        for (const int width : minimum) {
            sum += std::min(width, level);
        }
        return sum;
    };
    int fits = 0;
    // The vector must not be empty here, since the result of max_element is dereferenced. The
    // widest minimum is known not to fit, because FitColumns comes here only when the minimums
    // exceed the room.
    int tooWide = *std::max_element(minimum.begin(), minimum.end());
    // Minimums of 20, 100 and 200 in a room of 200 end at level 90 and become 20, 90 and 90.
    // Rounding may leave a few pixels unused.
    while (tooWide - fits > 1) {
        const int middle = fits + (tooWide - fits) / 2;
        (sumBelow(middle) <= available ? fits : tooWide) = middle;
    }
    std::vector<int> widths;
    for (const int width : minimum) {
        widths.push_back(std::min(width, fits));
    }
    return widths;
}

// Columns get their natural width when the table fits; otherwise each keeps its minimum
// and the room left is shared in proportion to how much more each would like. Where even
// the minimums do not fit and words may break, the widest columns are narrowed.
std::vector<int> FitColumns(const ColumnWidths& columns, int available, bool breakWords) {
    const auto sum = [](const std::vector<int>& widths) {
        return std::accumulate(widths.begin(), widths.end(), std::int64_t{0});
    };
    const std::int64_t natural = sum(columns.natural);
    const std::int64_t minimum = sum(columns.minimum);
    if (natural <= available) {
        return columns.natural;
    }
    if (minimum > available && breakWords) {
        return CapColumns(columns.minimum, available);
    }
    // Without word breaking the table keeps its minimums and may be wider than the room.
    if (minimum >= available) {
        return columns.minimum;
    }
    // Here natural > available > minimum, so the divisor is positive. Naturals of 300 and 100 with
    // minimums of 100 and 50 in a room of 250 share 100 extra pixels as 80 and 20, giving 180 and
    // 70. The division rounds down, so the shares do not add up to more than the extra.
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
              // The callback holds this, so a copy of the engine would still call back into the
              // original. Tables reached through it are laid out at full height, and Stack cuts
              // them afterwards.
              return LayoutTable(table, available, kUnbounded);
          }) {}

    // Lines beyond heightLimit are left out; a table reaching beyond it is cut by rows and
    // lines.
    TipLayout LayoutFlow(const std::vector<FlowItem>& items, int available,
                         int heightLimit = kUnbounded) {
        const std::vector<FlowBlock> blocks =
            BreakIntoLines(items, available, breakWords_, metrics_, layoutTable_);
        return Stack(blocks, CellAlign::Left, WidestPart(blocks), available, heightLimit);
    }

    struct FlowWidths {
        int natural = 0;
        int minimum = 0;  // the widest word, icon or heading line
    };

    FlowWidths WidthsOfFlow(const std::vector<FlowItem>& items) {
        // This runs in the middle of a table's layout, so the caller's mode is saved and restored.
        // Both passes set their own mode, which keeps the result the same whatever pass asks for
        // it.
        const bool breakWords = breakWords_;
        breakWords_ = true;
        const std::vector<FlowBlock> blocks =
            BreakIntoLines(items, kUnbounded, breakWords_, metrics_, layoutTable_);
        breakWords_ = false;
        // At width 0 without word breaking no line can be narrower than its widest unbreakable
        // piece, so the widest line is the minimum.
        int minimum = LayoutFlow(items, 0).width;
        breakWords_ = breakWords;
        // A first line that ends in a break and has more below it counts in full, so that the
        // minimum leaves it on one line.
        if (!blocks.empty() && blocks.front().endedByBreak && blocks.size() > 1) {
            minimum = std::max(minimum, blocks.front().part.width);
        }
        return {WidestPart(blocks), minimum};
    }

    bool Cut() const { return cut_; }

private:
    struct Cell {
        // Points into the caller's markup and is also the key of the width cache, so the nodes
        // must stay in place while the engine lives.
        const MarkupNode* node;
        std::vector<FlowItem> items;
    };

    TipLayout Stack(const std::vector<FlowBlock>& blocks, CellAlign align, int boxWidth,
                    int available, int heightLimit) {
        TipLayout stacked;
        stacked.width = boxWidth;
        int y = 0;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const FlowBlock& block = blocks[i];
            if (y + block.part.height > heightLimit) {
                cut_ = true;
                // A table that crosses the limit is laid out again with the height left. It gets
                // the same available width as before, so its columns do not shift.
                if (block.table != nullptr) {
                    const TipLayout rest = LayoutTable(*block.table, available, heightLimit - y);
                    // Appending an empty rest would still raise the height to y, which already
                    // includes the gap below the previous block.
                    if (!rest.texts.empty() || !rest.icons.empty()) {
                        Append(stacked, rest, AlignOffset(align, boxWidth, rest.width), y);
                    }
                }
                // Nothing after the first block that crosses the limit is kept, even if a later
                // one were small enough to fit.
                break;
            }
            Append(stacked, block.part, AlignOffset(align, boxWidth, block.part.width), y);
            // The gap counts only between blocks, so the height ends at the last block's bottom.
            y += block.part.height + (i + 1 < blocks.size() ? block.gapBelow : 0);
        }
        return stacked;
    }

    TipLayout LayoutTable(const FlowItem& table, int available, int heightLimit) {
        // Cells start out with the font and link in force where the table stands.
        const InlineStyle style{table.font, table.href};
        std::vector<std::vector<Cell>> rows;
        ColumnWidths columns;
        for (const MarkupNode& row : table.table->children) {
            rows.emplace_back();
            for (const MarkupNode& cell : row.children) {
                Cell& added = rows.back().emplace_back(Cell{&cell, {}});
                CollectFlowItems(cell.children, style, styles_, dpi_, added.items);
                const std::size_t column = rows.back().size() - 1;
                // Rows may differ in length, so a column is added when the first row reaches it.
                if (column >= columns.natural.size()) {
                    columns.natural.push_back(0);
                    columns.minimum.push_back(0);
                }
                const FlowWidths widths = WidthsOf(added);
                columns.natural[column] = std::max(columns.natural[column], widths.natural);
                columns.minimum[column] = std::max(columns.minimum[column], widths.minimum);
            }
        }
        // Measuring the cells has restored breakWords_ by now, so the columns are fitted in the
        // mode of the current pass.
        return PlaceRows(rows, FitColumns(columns, available, breakWords_), heightLimit);
    }

    // Cells are stacked whole, except in the row that reaches beyond the limit: there each
    // is cut to the room left, and the rows below are left out.
    TipLayout PlaceRows(const std::vector<std::vector<Cell>>& rows, const std::vector<int>& widths,
                        int heightLimit) {
        TipLayout placed;
        placed.width = std::accumulate(widths.begin(), widths.end(), 0);
        for (const std::vector<Cell>& row : rows) {
            std::vector<std::vector<FlowBlock>> lines;
            const int rowTop = placed.height;
            for (std::size_t column = 0; column < row.size(); ++column) {
                // The lines are broken once and serve both the whole stacking and the cut one, so
                // a cut row wraps exactly as it would uncut.
                lines.push_back(BreakIntoLines(row[column].items, widths[column], breakWords_,
                                               metrics_, layoutTable_));
            }
            std::vector<TipLayout> cells = StackCells(row, lines, widths, kUnbounded);
            // With a limit of 100 and rows of 40, the third row starts at 80 and is stacked again
            // with 20 pixels of room.
            const bool lastRow = RowHeight(cells) > heightLimit - rowTop;
            if (lastRow) {
                cut_ = true;
                cells = StackCells(row, lines, widths, heightLimit - rowTop);
            }
            const int rowHeight = RowHeight(cells);
            // When not even one line fits, the row is dropped instead of being added without
            // height.
            if (lastRow && rowHeight == 0) {
                break;
            }
            // Cells are centred vertically in their row, as td is by default.
            int x = 0;
            for (std::size_t column = 0; column < row.size(); ++column) {
                Append(placed, cells[column], x, rowTop + (rowHeight - cells[column].height) / 2);
                // The step is the column's width, not the cell's, so that columns line up from row
                // to row.
                x += widths[column];
            }
            placed.height = rowTop + rowHeight;
            if (lastRow) {
                break;
            }
        }
        return placed;
    }

    std::vector<TipLayout> StackCells(const std::vector<Cell>& row,
                                      const std::vector<std::vector<FlowBlock>>& lines,
                                      const std::vector<int>& widths, int heightLimit) {
        std::vector<TipLayout> cells;
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Each cell is cut on its own, with the limit counted from the top of the row, so
            // neighbours may keep different numbers of lines.
            cells.push_back(Stack(lines[column], row[column].node->align, widths[column],
                                  widths[column], heightLimit));
        }
        return cells;
    }

    static int RowHeight(const std::vector<TipLayout>& cells) {
        int height = 0;
        for (const TipLayout& cell : cells) {
            height = std::max(height, cell.height);
        }
        return height;
    }

    // A cell's widths depend on nothing but its own content, so nested tables are
    // measured once however often the tables around them are laid out.
    FlowWidths WidthsOf(const Cell& cell) {
        const auto cached = widthsCache_.find(cell.node);
        if (cached != widthsCache_.end()) {
            return cached->second;
        }
        const FlowWidths flow = WidthsOfFlow(cell.items);
        // A fixed width raises both values but never lowers them: 80 over a content of 50 natural
        // and 30 minimum gives 80 and 80, while 0 changes nothing.
        const int fixed = ScaleToDpi(cell.node->width, dpi_);
        const FlowWidths widths{std::max(flow.natural, fixed), std::max(flow.minimum, fixed)};
        widthsCache_.emplace(cell.node, widths);
        return widths;
    }

    const StyleSheet& styles_;
    FontMetrics& metrics_;
    const int dpi_;
    const TableLayouter layoutTable_;
    bool breakWords_ = true;
    bool cut_ = false;
    std::map<const MarkupNode*, FlowWidths> widthsCache_;
};

// The notice's words as flow items in the default font.
std::vector<FlowItem> NoticeItems(std::u16string_view notice, const FontSpec& font) {
    std::vector<FlowItem> items;
    std::size_t start = 0;
    // An empty notice passes through once and yields no items. Each space becomes an item of its
    // own, so a run of spaces yields several.
    while (start <= notice.size()) {
        const std::size_t space = std::min(notice.find(u' ', start), notice.size());
        if (space > start) {
            items.push_back({.kind = FlowItemKind::Text,
                             .font = font,
                             .text = notice.substr(start, space - start)});
        }
        if (space < notice.size()) {
            items.push_back({.kind = FlowItemKind::Space, .font = font});
        }
        start = space + 1;
    }
    return items;
}

}  // namespace

TipLayout LayoutMarkup(const std::vector<MarkupNode>& nodes, const StyleSheet& styles,
                       FontMetrics& metrics, const LayoutOptions& options) {
    std::vector<FlowItem> items;
    const FontSpec font{.pixelSize = ScaleToDpi(options.defaultFontSize, options.dpi)};
    CollectFlowItems(nodes, {font, {}}, styles, options.dpi, items);
    LayoutEngine engine(styles, metrics, options.dpi);
    int width = options.maxWidth > 0 ? options.maxWidth : kUnbounded;
    // The tip may grow past maxWidth for content that cannot be narrower, up to headingWidth. With
    // limits of 400 and 600 a minimum of 300 gives 400, 480 gives 480 and 900 gives 600. The
    // condition also keeps the bounds of the clamp in order.
    if (options.maxWidth > 0 && options.headingWidth > options.maxWidth) {
        width =
            std::clamp(engine.WidthsOfFlow(items).minimum, options.maxWidth, options.headingWidth);
    }
    TipLayout whole = engine.LayoutFlow(items, width);
    // A maxHeight of 0 or less means no limit.
    if (options.maxHeight <= 0 || whole.height <= options.maxHeight) {
        return whole;
    }
    const std::vector<FlowItem> noticeItems = NoticeItems(options.cutNotice, font);
    // The notice is measured before the cut because its height, wrapped at the same width, has to
    // be taken off the limit.
    const TipLayout notice = engine.LayoutFlow(noticeItems, width);
    const int gap = notice.height > 0 ? ScaleToDpi(kNoticeGap, options.dpi) : 0;
    // With a maxHeight of 300, a notice of 20 and a gap of 3, the content gets 277. If nothing is
    // left for it, only the notice and its gap remain.
    TipLayout cut = engine.LayoutFlow(items, width, options.maxHeight - notice.height - gap);
    Append(cut, notice, 0, cut.height + gap);
    cut.cut = true;
    return cut;
}

}  // namespace vokabix
