// Tooltip markup: the parsed tree keeps the table shape, the layout is the same each
// time, every box lies inside it, the boxes show the characters the plain text holds
// (or, cut, stay within the height and end with the notice), and flowing text without
// tables or icons stays within the width.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "text/utf8.h"
#include "tooltip/fixed_font_metrics.h"
#include "tooltip/markup_parser.h"
#include "tooltip/markup_plain_text.h"
#include "tooltip/style_sheet.h"
#include "tooltip/tip_layout.h"

namespace vokabix {
namespace {

constexpr int kMaxWidth = 200;
// Bit 1 of the first byte cuts the content at this height.
constexpr int kMaxHeight = 120;

// Walks the tree depth first and passes each node's kind down as the parent of its children. Only
// what stands directly in a table or a row is restricted; a row outside a table is not rejected.
// The flag is set but never cleared, so the caller must start it as false.
bool HasShape(const std::vector<MarkupNode>& nodes, MarkupKind parent, bool& fixedSizes) {
    for (const MarkupNode& node : nodes) {
        if (parent == MarkupKind::Table && node.kind != MarkupKind::Row) {
            return false;
        }
        if (parent == MarkupKind::Row && node.kind != MarkupKind::Cell) {
            return false;
        }
        if (node.kind == MarkupKind::Table || node.kind == MarkupKind::Icon) {
            fixedSizes = true;
        }
        if (!HasShape(node.children, node.kind, fixedSizes)) {
            return false;
        }
    }
    return true;
}

// A box may touch the far edges: with a layout width of 200, x = 150 and width = 50 pass, while
// width = 51 does not.
bool Inside(const LayoutRect& rect, const TipLayout& layout) {
    return rect.width >= 0 && rect.height >= 0 && rect.x >= 0 && rect.y >= 0 &&
           rect.x + rect.width <= layout.width && rect.y + rect.height <= layout.height;
}

// White space, including the no-break space, is dropped so that two texts can be compared without
// regard to where lines were broken or spaces left out.
std::u16string Visible(std::u16string_view text) {
    std::u16string visible;
    for (const char16_t unit : text) {
        if (unit != u' ' && unit != u'\t' && unit != u'\r' && unit != u'\n' && unit != 0xA0) {
            visible.push_back(unit);
        }
    }
    return visible;
}

bool SameLayout(const TipLayout& a, const TipLayout& b) {
    // The counts must be equal before the loops run, since they index both layouts with the same
    // position.
    if (a.width != b.width || a.height != b.height || a.texts.size() != b.texts.size() ||
        a.icons.size() != b.icons.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.texts.size(); ++i) {
        if (a.texts[i].rect != b.texts[i].rect || a.texts[i].text != b.texts[i].text) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.icons.size(); ++i) {
        if (a.icons[i].rect != b.icons[i].rect) {
            return false;
        }
    }
    return true;
}

void Check(std::string_view input) {
    if (input.empty()) {
        return;
    }
    // Bit 0 of the first byte picks the resolution and bit 1 the height limit, so 3 gives 144 dpi
    // with a cut and 0 gives 96 dpi without one.
    const int dpi = (input.front() & 1) != 0 ? 144 : 96;
    const bool limitHeight = (input.front() & 2) != 0;
    input.remove_prefix(1);
    const std::u16string markup = Utf8ToUtf16(input);
    const std::vector<MarkupNode> nodes = ParseMarkup(markup);
    bool fixedSizes = false;
    // Text as the parent puts no restriction on the nodes at the top level.
    FUZZ_CHECK(HasShape(nodes, MarkupKind::Text, fixedSizes));

    StyleSheet styles;
    styles.SetClass(u".big", u"font-size: 40px");
    styles.SetClass(u".small", u"font-size: 9px");
    FixedFontMetrics metrics;
    LayoutOptions options;
    options.maxWidth = kMaxWidth;
    options.dpi = dpi;
    if (limitHeight) {
        options.maxHeight = kMaxHeight;
        options.cutNotice = u"(cut)";
    }
    const TipLayout layout = LayoutMarkup(nodes, styles, metrics, options);
    // The second pass shares the style sheet and the metrics object with the first, so state left
    // in them that changes the result would show here.
    FUZZ_CHECK(SameLayout(layout, LayoutMarkup(nodes, styles, metrics, options)));
    std::u16string shown;
    for (const TextBox& box : layout.texts) {
        FUZZ_CHECK(Inside(box.rect, layout));
        // Joining the boxes in list order means that the comparison with the plain text also
        // checks their order.
        shown += box.text;
    }
    for (const IconBox& box : layout.icons) {
        FUZZ_CHECK(Inside(box.rect, layout));
    }
    // A cut is allowed only when a limit was asked for. The text is then incomplete, so only its
    // ending is checked.
    if (layout.cut) {
        FUZZ_CHECK(limitHeight && layout.height <= kMaxHeight);
        FUZZ_CHECK(shown.ends_with(u"(cut)"));
    } else {
        FUZZ_CHECK(Visible(shown) == Visible(PlainText(nodes)));
    }
    // Tables and icons can be wider than the limit, so the width is checked only when the tree has
    // neither.
    if (!fixedSizes) {
        FUZZ_CHECK(layout.width <= kMaxWidth);
    }
}

}  // namespace
}  // namespace vokabix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
