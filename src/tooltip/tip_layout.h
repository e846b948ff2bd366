#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dpi/dpi_scale.h"
#include "tooltip/font_metrics.h"
#include "tooltip/markup_node.h"
#include "tooltip/style_sheet.h"

namespace vokabix {

struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

struct TextBox {
    LayoutRect rect;
    FontSpec font;
    std::u16string text;
    std::u16string href;  // empty outside links
};

struct IconBox {
    LayoutRect rect;
    std::uint32_t handle = 0;
};

// Boxes in pixels from the top left corner of the content.
struct TipLayout {
    int width = 0;
    int height = 0;
    std::vector<TextBox> texts;
    std::vector<IconBox> icons;
    // The content was taller than the room and ends with the cut notice.
    bool cut = false;
};

struct LayoutOptions {
    // Text wraps at spaces to stay within this, in device pixels; words longer than a line
    // are broken. 0: no limit.
    int maxWidth = 0;
    // A first line that a break ends, a heading such as a headword, is not wrapped: it
    // widens the content beyond maxWidth up to this. 0: maxWidth.
    int headingWidth = 0;
    // Content taller than this is cut after the last whole line that fits, and the notice
    // is put below it, all within this height. 0: no limit.
    int maxHeight = 0;
    std::u16string_view cutNotice;
    int defaultFontSize = 12;
    // Every size of the markup and the style sheet is scaled from 96 to this; the metrics
    // and the result are in device pixels.
    int dpi = kBaseDpi;
};

TipLayout LayoutMarkup(const std::vector<MarkupNode>& nodes, const StyleSheet& styles,
                       FontMetrics& metrics, const LayoutOptions& options);

}  // namespace vokabix
