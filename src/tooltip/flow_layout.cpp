/*
 * Breaks a list of inline items into lines no wider than the available width where it can, and
 * gives each line's texts and icons their positions. Run feeds words, spaces, icons, breaks and
 * tables to one open line. The Place methods add to that line and advance x_, while FinishLine
 * turns it into a block and resets it. A space is held back until the next word or icon decides
 * whether it is drawn. Positions are relative to the line's own block; stacking the blocks is left
 * to the caller.
 */
#include "tooltip/flow_layout.h"

#include <algorithm>

namespace vokabix {
namespace {

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

class LineBreaker {
public:
    LineBreaker(int available, bool breakWords, FontMetrics& metrics,
                const TableLayouter& layoutTable)
        : available_(available),
          breakWords_(breakWords),
          metrics_(metrics),
          layoutTable_(layoutTable) {}

    std::vector<FlowBlock> Run(const std::vector<FlowItem>& items) {
        for (std::size_t i = 0; i < items.size();) {
            const FlowItem& item = items[i];
            switch (item.kind) {
                // Adjacent Text items form one word even if their styles differ, so they are
                // measured together and a line cannot end between them unless the word has to be
                // broken.
                case FlowItemKind::Text: {
                    std::size_t end = i;
                    while (end < items.size() && items[end].kind == FlowItemKind::Text) {
                        ++end;
                    }
                    PlaceWord(&items[i], &items[0] + end);
                    i = end;
                    continue;
                }
                case FlowItemKind::Space:
                    // The first space of a run wins and gives its font and link to the single
                    // space that may be drawn.
                    pendingSpace_ = pendingSpace_ ? pendingSpace_ : &item;
                    break;
                case FlowItemKind::Icon:
                    PlaceIcon(item);
                    break;
                case FlowItemKind::Break:
                    FinishLine(item.breakSpace, &item.font);
                    break;
                case FlowItemKind::Table:
                    FinishLine(0, nullptr);
                    // A table closes the open line and is laid out against the full width as a
                    // block of its own. The block keeps a pointer to the item, so the items must
                    // outlive the result.
                    blocks_.push_back({layoutTable_(item, available_), 0, false, &item});
                    break;
            }
            ++i;
        }
        FinishLine(0, nullptr);
        return std::move(blocks_);
    }

private:
    struct LineText {
        FontSpec font;
        std::u16string text;
        std::u16string_view href;
        int x = 0;
        int width = 0;
    };

    bool LineEmpty() const { return texts_.empty() && icons_.empty(); }

    int PendingSpaceWidth() {
        // A space at the start of a line takes no width, since it will not be drawn.
        return pendingSpace_ && !LineEmpty() ? metrics_.TextWidth(pendingSpace_->font, u" ") : 0;
    }

    // Starts a new line when the thing does not fit after the pending space, else puts
    // the space down.
    void MakeRoomFor(int width) {
        // With 100 available, x_ at 60 and a space of 4, a width of 36 still fits and 37 wraps. On
        // a wrap the space is dropped, so no line ends or starts with one.
        if (!LineEmpty() && x_ + PendingSpaceWidth() + width > available_) {
            FinishLine(0, nullptr);
        } else if (pendingSpace_ && !LineEmpty()) {
            PlaceText(pendingSpace_->font, pendingSpace_->href, u" ");
        }
        pendingSpace_ = nullptr;
    }

    void PlaceWord(const FlowItem* begin, const FlowItem* end) {
        int width = 0;
        for (const FlowItem* piece = begin; piece != end; ++piece) {
            width += metrics_.TextWidth(piece->font, piece->text);
        }
        MakeRoomFor(width);
        // This is decided once, before the first piece fills the line. A word wider than the whole
        // line has always been moved to an empty one by now; without breakWords_ it is placed
        // whole and sticks out.
        const bool tooWide = LineEmpty() && width > available_;
        for (const FlowItem* piece = begin; piece != end; ++piece) {
            if (tooWide && breakWords_) {
                PlaceBrokenText(*piece);
            } else {
                PlaceText(piece->font, piece->href, piece->text);
            }
        }
    }

    void PlaceBrokenText(const FlowItem& piece) {
        std::u16string_view rest = piece.text;
        while (!rest.empty()) {
            std::size_t fit = LongestFit(piece.font, rest, available_ - x_);
            // An earlier piece of the same word may have used up the line, so the piece is tried
            // again on a fresh one.
            if (fit == 0 && !LineEmpty()) {
                FinishLine(0, nullptr);
                continue;
            }
            // Not even one character fits an empty line. One is placed anyway, or two units for a
            // surrogate pair, because otherwise the loop would never end.
            if (fit == 0) {
                fit = rest.size() > 1 && IsHighSurrogate(rest[0]) ? 2 : 1;
            }
            PlaceText(piece.font, piece.href, rest.substr(0, fit));
            rest.remove_prefix(fit);
            if (!rest.empty()) {
                FinishLine(0, nullptr);
            }
        }
    }

    // The longest prefix no wider than room that does not split a surrogate pair.
    std::size_t LongestFit(const FontSpec& font, std::u16string_view text, int room) {
        std::size_t fits = 0;
        std::size_t tooLong = text.size() + 1;
        // Binary search: a prefix of fits units fits, one of tooLong units does not. With five
        // characters of 10 each and room for 25, it tries 3, 1 and 2 and ends at 2.
        while (tooLong - fits > 1) {
            const std::size_t middle = fits + (tooLong - fits) / 2;
            if (metrics_.TextWidth(font, text.substr(0, middle)) <= room) {
                fits = middle;
            } else {
                tooLong = middle;
            }
        }
        if (fits > 0 && fits < text.size() && IsHighSurrogate(text[fits - 1])) {
            --fits;
        }
        return fits;
    }

    void PlaceText(const FontSpec& font, std::u16string_view href, std::u16string_view text) {
        // Text that touches the previous run in the same font and link joins it and is measured
        // again as a whole, since the width of joined text may differ from the sum of its parts.
        // An icon in between moves x_ and so prevents the join.
        if (!texts_.empty() && texts_.back().font == font && texts_.back().href == href &&
            texts_.back().x + texts_.back().width == x_) {
            LineText& last = texts_.back();
            last.text += text;
            last.width = metrics_.TextWidth(font, last.text);
        } else {
            texts_.push_back(
                {font, std::u16string(text), href, x_, metrics_.TextWidth(font, text)});
        }
        x_ = texts_.back().x + texts_.back().width;
        const FontExtent extent = metrics_.Extent(font);
        ascent_ = std::max(ascent_, extent.ascent);
        descent_ = std::max(descent_, extent.height - extent.ascent);
    }

    void PlaceIcon(const FlowItem& icon) {
        MakeRoomFor(icon.width);
        icons_.push_back({{x_, 0, icon.width, icon.height}, icon.iconHandle});
        x_ += icon.width;
        // Icons stand on the baseline, so their full height counts as ascent and adds nothing
        // below.
        ascent_ = std::max(ascent_, icon.height);
    }

    // A line that holds nothing is kept only when a break ends it: then it is as high as
    // the break's font, like an empty line in a browser.
    void FinishLine(int gapBelow, const FontSpec* breakFont) {
        if (LineEmpty() && !breakFont) {
            pendingSpace_ = nullptr;
            return;
        }
        if (LineEmpty()) {
            const FontExtent extent = metrics_.Extent(*breakFont);
            ascent_ = extent.ascent;
            descent_ = extent.height - extent.ascent;
        }
        FlowBlock block{.gapBelow = gapBelow, .endedByBreak = breakFont != nullptr};
        block.part.width = x_;
        block.part.height = ascent_ + descent_;
        for (LineText& text : texts_) {
            // All texts share one baseline, ascent_ below the top of the line: with ascents of 12
            // and 20, the smaller text starts at y 8 and the larger at 0.
            const FontExtent extent = metrics_.Extent(text.font);
            block.part.texts.push_back(
                {{text.x, ascent_ - extent.ascent, text.width, extent.height},
                 text.font,
                 std::move(text.text),
                 std::u16string(text.href)});
        }
        for (IconBox& icon : icons_) {
            icon.rect.y = ascent_ - icon.rect.height;
            block.part.icons.push_back(icon);
        }
        blocks_.push_back(std::move(block));
        texts_.clear();
        icons_.clear();
        x_ = ascent_ = descent_ = 0;
        pendingSpace_ = nullptr;
    }

    const int available_;
    const bool breakWords_;
    FontMetrics& metrics_;
    const TableLayouter& layoutTable_;
    std::vector<FlowBlock> blocks_;
    std::vector<LineText> texts_;
    std::vector<IconBox> icons_;
    int x_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    // Points into the items passed to Run; null when no space is waiting.
    const FlowItem* pendingSpace_ = nullptr;
};

}  // namespace

std::vector<FlowBlock> BreakIntoLines(const std::vector<FlowItem>& items, int available,
                                      bool breakWords, FontMetrics& metrics,
                                      const TableLayouter& layoutTable) {
    return LineBreaker(available, breakWords, metrics, layoutTable).Run(items);
}

}  // namespace vokabix
