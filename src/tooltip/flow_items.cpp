#include "tooltip/flow_items.h"

#include "dpi/dpi_scale.h"

#include <algorithm>
#include <optional>

namespace vokabix {
namespace {

void CollectText(std::u16string_view text, const InlineStyle& style, std::vector<FlowItem>& items) {
    // Each U+0020 becomes its own Space item, so "a  b" gives Text, Space, Space, Text; the line
    // breaker later collapses such a run.
    while (!text.empty()) {
        if (text[0] == u' ') {
            items.push_back({.kind = FlowItemKind::Space, .font = style.font, .href = style.href});
            text.remove_prefix(1);
            continue;
        }
        const std::size_t end = std::min(text.find(u' '), text.size());
        items.push_back({.kind = FlowItemKind::Text,
                         .font = style.font,
                         .text = text.substr(0, end),
                         .href = style.href});
        text.remove_prefix(end);
    }
}

// The style is taken by value, so a change made here reaches this node's children but not its
// siblings.
void CollectNode(const MarkupNode& node, InlineStyle style, const StyleSheet& styles, int dpi,
                 std::vector<FlowItem>& items) {
    switch (node.kind) {
        case MarkupKind::Text:
            CollectText(node.text, style, items);
            return;
        case MarkupKind::Break:
            items.push_back({.kind = FlowItemKind::Break,
                             .font = style.font,
                             .breakSpace = ScaleToDpi(node.breakSpace, dpi)});
            return;
        case MarkupKind::Icon:
            items.push_back({.kind = FlowItemKind::Icon,
                             .href = style.href,
                             .width = ScaleToDpi(node.width, dpi),
                             .height = ScaleToDpi(node.height, dpi),
                             .iconHandle = node.iconHandle});
            return;
        case MarkupKind::Table:
            // The table stays one item that points at its node; its rows and cells are not
            // flattened into this list.
            items.push_back({.kind = FlowItemKind::Table,
                             .font = style.font,
                             .href = style.href,
                             .table = &node});
            return;
        case MarkupKind::Bold:
            style.font.bold = true;
            break;
        case MarkupKind::Span:
            if (const std::optional<int> size = styles.FontSize(node.className)) {
                // This replaces the inherited size, which is already scaled: 12 at 144 dpi gives
                // 18. A class without a font size keeps the inherited one.
                style.font.pixelSize = ScaleToDpi(*size, dpi);
            }
            break;
        case MarkupKind::Link:
            style.font.underline = true;
            style.href = node.href;
            break;
        case MarkupKind::Row:
        case MarkupKind::Cell:
            break;
    }
    CollectFlowItems(node.children, style, styles, dpi, items);
}

}  // namespace

void CollectFlowItems(const std::vector<MarkupNode>& nodes, const InlineStyle& style,
                      const StyleSheet& styles, int dpi, std::vector<FlowItem>& items) {
    for (const MarkupNode& node : nodes) {
        CollectNode(node, style, styles, dpi, items);
    }
}

}  // namespace vokabix
