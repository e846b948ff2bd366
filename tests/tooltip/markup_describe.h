/*
 * Turns a parsed markup tree into one line of text, so that a test can compare a whole tree with a
 * string literal. The two overloads call each other: the one for a list joins its nodes with
 * spaces, and the one for a node puts its children, described as a list, in parentheses behind its
 * own name and attributes. Nothing is escaped, so a quote inside a text appears as it stands.
 */
#pragma once

#include <string>
#include <vector>

#include "text/utf8.h"
#include "tooltip/markup_node.h"

namespace vokabix {

// A compact, readable picture of a markup tree for failure messages:
// table(tr(td[w=7 center]('text' br=3 icon[5 16x16]))).
inline std::string Describe(const std::vector<MarkupNode>& nodes);

inline std::string Describe(const MarkupNode& node) {
    const std::string children = std::string("(") + Describe(node.children) + ")";
    switch (node.kind) {
        case MarkupKind::Text:
            return std::string("'") + Utf16ToUtf8(node.text) + "'";
        case MarkupKind::Break:
            return std::string("br=") + std::to_string(node.breakSpace);
        case MarkupKind::Bold:
            return "b" + children;
        case MarkupKind::Span:
            return std::string("span.") + Utf16ToUtf8(node.className) + children;
        case MarkupKind::Link:
            return std::string("a[") + Utf16ToUtf8(node.href) + "]" + children;
        case MarkupKind::Icon:
            return std::string("icon[") + std::to_string(node.iconHandle) + " " +
                   std::to_string(node.width) + "x" + std::to_string(node.height) + "]";
        case MarkupKind::Table:
            return "table" + children;
        case MarkupKind::Row:
            return "tr" + children;
        case MarkupKind::Cell: {
            std::string attributes;
            if (node.width != 0) {
                attributes += "w=" + std::to_string(node.width);
            }
            // Zero width and left alignment are left out, so a plain cell reads td(...). The space
            // is needed only behind a width, as in "w=5 right".
            if (node.align != CellAlign::Left) {
                attributes += attributes.empty() ? "" : " ";
                attributes += node.align == CellAlign::Center ? "center" : "right";
            }
            return std::string("td") + (attributes.empty() ? "" : "[" + attributes + "]") +
                   children;
        }
    }
    return "?";
}

inline std::string Describe(const std::vector<MarkupNode>& nodes) {
    std::string text;
    for (const MarkupNode& node : nodes) {
        // No node's description is empty, so text is empty only before the first node and the
        // result gets no leading space.
        text += text.empty() ? "" : " ";
        text += Describe(node);
    }
    return text;
}

}  // namespace vokabix
