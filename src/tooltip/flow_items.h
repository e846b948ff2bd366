#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tooltip/font_metrics.h"
#include "tooltip/markup_node.h"
#include "tooltip/style_sheet.h"

namespace vokabix {

enum class FlowItemKind { Text, Space, Icon, Break, Table };

// One piece of inline content in reading order. Text holds no spaces: a word is a run of
// Text items with no Space between them, and may change style in the middle.
struct FlowItem {
    FlowItemKind kind = FlowItemKind::Text;
    FontSpec font;
    std::u16string_view text;  // into the markup tree, which must outlive the items
    std::u16string_view href;
    int width = 0;  // Icon
    int height = 0;
    std::uint32_t iconHandle = 0;
    int breakSpace = 0;
    const MarkupNode* table = nullptr;
};

struct InlineStyle {
    FontSpec font;
    std::u16string_view href;
};

// style holds sizes already scaled; the markup's own sizes are scaled to dpi here.
void CollectFlowItems(const std::vector<MarkupNode>& nodes, const InlineStyle& style,
                      const StyleSheet& styles, int dpi, std::vector<FlowItem>& items);

}  // namespace vokabix
