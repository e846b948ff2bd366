#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tooltip/flow_items.h"
#include "tooltip/tip_layout.h"

namespace vokabix {

// A line, or a table standing between lines, with the space a break left below it.
struct FlowBlock {
    TipLayout part;
    int gapBelow = 0;
    bool endedByBreak = false;
    const FlowItem* table = nullptr;  // the table the block shows, if it is one
};

using TableLayouter = std::function<TipLayout(const FlowItem& table, int available)>;

// Breaks inline content into lines no wider than available: at spaces, and inside a word
// only when breakWords is set and the word alone is too wide. Spaces at the start and the
// end of a line take no room. Items of one style next to each other become one text box.
std::vector<FlowBlock> BreakIntoLines(const std::vector<FlowItem>& items, int available,
                                      bool breakWords, FontMetrics& metrics,
                                      const TableLayouter& layoutTable);

}  // namespace vokabix
