/*
 * Flattens the node tree into text with CR LF line ends. AppendPlainText walks the nodes and
 * AppendTable the cells, each calling the other so that nested tables work; PlainText trims the
 * result at the end.
 */
#include "tooltip/markup_plain_text.h"

#include <string_view>

namespace vokabix {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

// Strips spaces and line ends from both ends only; breaks in the middle stay.
void TrimLineEnds(std::u16string& text) {
    const std::size_t first = text.find_first_not_of(u"\r\n ");
    if (first == std::u16string::npos) {
        text.clear();
        return;
    }
    text.erase(0, first);
    text.erase(text.find_last_not_of(u"\r\n ") + 1);
}

void EndLine(std::u16string& text) {
    while (!text.empty() && text.back() == u' ') {
        text.pop_back();
    }
    text += kLineEnd;
}

// Adds nothing to an empty text or after a finished line, so table borders make no blank lines.
void StartOwnLine(std::u16string& text) {
    if (!text.empty() && !text.ends_with(kLineEnd)) {
        EndLine(text);
    }
}

void AppendPlainText(const std::vector<MarkupNode>& nodes, std::u16string& text);

void AppendTable(const MarkupNode& table, std::u16string& text) {
    for (const MarkupNode& row : table.children) {
        for (const MarkupNode& cell : row.children) {
            // Collected apart, so that a cell can be trimmed and left out when empty. "Word "
            // before cells "a", "" and "b" gives Word, a and b on three lines.
            std::u16string cellText;
            AppendPlainText(cell.children, cellText);
            TrimLineEnds(cellText);
            if (!cellText.empty()) {
                StartOwnLine(text);
                text += cellText;
            }
        }
    }
    StartOwnLine(text);
}

void AppendPlainText(const std::vector<MarkupNode>& nodes, std::u16string& text) {
    for (const MarkupNode& node : nodes) {
        switch (node.kind) {
            case MarkupKind::Text:
                text += node.text;
                break;
            case MarkupKind::Break:
                EndLine(text);
                break;
            case MarkupKind::Table:
                StartOwnLine(text);
                AppendTable(node, text);
                break;
            default:
                // An icon has no children and so adds nothing; of a link only the content is
                // taken, not its target.
                AppendPlainText(node.children, text);
                break;
        }
    }
}

}  // namespace

std::u16string PlainText(const std::vector<MarkupNode>& nodes) {
    std::u16string text;
    AppendPlainText(nodes, text);
    TrimLineEnds(text);
    return text;
}

}  // namespace vokabix
