/*
 * Turns tooltip markup into a tree of nodes in one pass over the text. ParseMarkup tries to read a
 * tag at each "<"; a known tag opens, closes or adds a node through ApplyTag, and the rest goes
 * through AddCharacter. Both feed a TreeBuilder, whose stack of open elements decides where
 * content lands and which tables, rows and cells must be added to keep the table structure. Its
 * space flag lasts from call to call, so spaces also collapse across inline tags.
 */
#include "tooltip/markup_parser.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tooltip/markup_entity.h"
#include "tooltip/markup_tag.h"

namespace vokabix {
namespace {

// Keeps sizes from hostile markup within what the layout's int arithmetic can add up.
constexpr int kMaxPixels = 4096;
constexpr int kDefaultIconSize = 16;
// Used for line feeds and for a break tag whose own value is absent or not a number.
constexpr int kPlainBreakSpace = 1;
// Deeper elements are flattened into their parent, so that hostile markup cannot
// exhaust the stack of the recursive layout.
constexpr std::size_t kMaxOpenElements = 48;

struct KnownTag {
    std::u16string_view name;
    MarkupKind kind;
};

constexpr std::array<KnownTag, 8> kKnownTags{{
    {u"table", MarkupKind::Table},
    {u"tr", MarkupKind::Row},
    {u"td", MarkupKind::Cell},
    {u"span", MarkupKind::Span},
    {u"b", MarkupKind::Bold},
    {u"a", MarkupKind::Link},
    {u"br", MarkupKind::Break},
    {u"icon", MarkupKind::Icon},
}};

// Compares exactly, which suffices because ReadTag has already put the name in lower case.
std::optional<MarkupKind> KindOfTag(std::u16string_view name) {
    for (const KnownTag& tag : kKnownTags) {
        if (tag.name == name) {
            return tag.kind;
        }
    }
    return std::nullopt;
}

// Digits, optionally followed by "px"; none for anything else (percentages included).
std::optional<std::uint32_t> ParseNumber(std::u16string_view text) {
    std::size_t pos = 0;
    std::uint64_t value = 0;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos++] - u'0');
        // Checked after each digit, so the 64-bit value cannot overflow however many digits
        // follow.
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    const std::u16string_view rest = text.substr(pos);
    // "16" and "16px" pass; "px" has no digits, and "50%" leaves a rest that is not allowed.
    if (pos == 0 || !(rest.empty() || rest == u"px")) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// Falls back when the text is absent or not a number, and caps larger values, so "5000" gives
// 4096.
int ParsePixels(std::optional<std::u16string_view> text, int fallback) {
    const std::optional<std::uint32_t> value = text ? ParseNumber(*text) : std::nullopt;
    return value ? static_cast<int>(std::min<std::uint32_t>(*value, kMaxPixels)) : fallback;
}

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    // Given both ends, std::equal also compares the lengths, so a mere prefix does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
        const auto lower = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
        };
        return lower(x) == lower(y);
    });
}

CellAlign ParseAlign(std::optional<std::u16string_view> text) {
    if (text && EqualsIgnoringAsciiCase(*text, u"center")) {
        return CellAlign::Center;
    }
    if (text && EqualsIgnoringAsciiCase(*text, u"right")) {
        return CellAlign::Right;
    }
    return CellAlign::Left;
}

// Builds the tree in place: a node joins its parent as soon as it is opened, and the stack only
// points at the nodes still open. The stack holds the address of root_, so a builder must not be
// copied or moved.
class TreeBuilder {
public:
    TreeBuilder() { stack_.push_back(&root_); }

    // Elements still open need no closing, since they already hang in the tree. This empties the
    // root, so it has to be the last call.
    std::vector<MarkupNode> Finish() { return std::move(root_.children); }

    void AddSpace() {
        if (lastWasSpace_) {
            return;
        }
        // Spaces between table tags are dropped here, as they would otherwise need a cell to stand
        // in.
        if (Top().kind == MarkupKind::Table || Top().kind == MarkupKind::Row) {
            return;
        }
        AppendText(u" ");
        lastWasSpace_ = true;
    }

    // Line feeds between table tags are layout of the source, not breaks in a cell.
    void AddLineFeed() {
        if (Top().kind == MarkupKind::Table || Top().kind == MarkupKind::Row) {
            return;
        }
        AddLeaf(MarkupNode{.kind = MarkupKind::Break, .breakSpace = kPlainBreakSpace});
    }

    void AddText(std::u16string_view text) {
        EnsureInlineContext();
        // A decoded "&nbsp;" arrives here too, so it is kept and does not collapse with the spaces
        // around it.
        AppendText(text);
        lastWasSpace_ = false;
    }

    void AddLeaf(MarkupNode node) {
        EnsureInlineContext();
        // Spaces after a break would start a line and are dropped, while one after an icon is
        // kept.
        lastWasSpace_ = node.kind == MarkupKind::Break;
        Top().children.push_back(std::move(node));
    }

    // First moves the stack to a place where the node may stand, then pushes it. A row goes
    // straight under a table, a cell straight under a row, and other elements into inline content.
    void Open(MarkupNode node) {
        const MarkupKind kind = node.kind;
        switch (kind) {
            case MarkupKind::Row:
                GoToTable();
                break;
            case MarkupKind::Cell:
                GoToRow();
                break;
            default:
                EnsureInlineContext();
                break;
        }
        // The root counts as one entry. At the limit the tag adds no node, and what follows lands
        // in the element then on top.
        if (stack_.size() >= kMaxOpenElements) {
            return;
        }
        Push(std::move(node));
        if (kind == MarkupKind::Cell) {
            // A cell starts its own content, so leading spaces in it are dropped.
            lastWasSpace_ = true;
        }
    }

    // An end tag without a matching open element, or one that would reach out of the
    // cell or table it stands in, is ignored as browsers do.
    void Close(MarkupKind kind) {
        // Searches from the innermost element outwards and stops before index 0, so the root stays
        // open.
        for (std::size_t i = stack_.size() - 1; i > 0; --i) {
            if (stack_[i]->kind == kind) {
                // Drops the match and everything above it: "</td>" after "<td><b>x" closes the
                // bold element as well.
                stack_.resize(i);
                return;
            }
            if (IsBoundaryFor(kind, stack_[i]->kind)) {
                return;
            }
        }
    }

private:
    MarkupNode& Top() { return *stack_.back(); }

    // Tells whether an open element stops the search for the one to close. In
    // "<b><table><tr><td>x</b>" the cell stops it, so the outer bold element stays open. An end
    // tag for a table is stopped by nothing.
    static bool IsBoundaryFor(MarkupKind closing, MarkupKind open) {
        switch (closing) {
            case MarkupKind::Table:
                return false;
            case MarkupKind::Row:
            case MarkupKind::Cell:
                return open == MarkupKind::Table;
            default:
                return open == MarkupKind::Cell || open == MarkupKind::Table;
        }
    }

    void AppendText(std::u16string_view text) {
        std::vector<MarkupNode>& children = Top().children;
        // Neighbouring text joins one node, which also brings the two halves of a surrogate pair
        // together again, since plain characters arrive one unit at a time.
        if (children.empty() || children.back().kind != MarkupKind::Text) {
            children.push_back(MarkupNode{.kind = MarkupKind::Text});
        }
        children.back().text += text;
    }

    // Pointers into the tree stay valid: only the top node's children ever grow.
    void Push(MarkupNode node) {
        Top().children.push_back(std::move(node));
        stack_.push_back(&Top().children.back());
    }

    // Content straight inside a table or a row goes into a cell of its own.
    void EnsureInlineContext() {
        // The two checks run in this order because the row pushed by the first makes the second
        // add its cell.
        if (Top().kind == MarkupKind::Table) {
            Push(MarkupNode{.kind = MarkupKind::Row});
        }
        if (Top().kind == MarkupKind::Row) {
            Push(MarkupNode{.kind = MarkupKind::Cell});
            lastWasSpace_ = true;
        }
    }

    std::optional<std::size_t> FindInnermost(std::initializer_list<MarkupKind> kinds) const {
        for (std::size_t i = stack_.size() - 1; i > 0; --i) {
            if (std::find(kinds.begin(), kinds.end(), stack_[i]->kind) != kinds.end()) {
                return i;
            }
        }
        return std::nullopt;
    }

    // Leaves the innermost table on top, which closes a row and cell still open in it. A row tag
    // outside of a table gets a new one.
    void GoToTable() {
        if (const std::optional<std::size_t> table = FindInnermost({MarkupKind::Table})) {
            stack_.resize(*table + 1);
            return;
        }
        EnsureInlineContext();
        Push(MarkupNode{.kind = MarkupKind::Table});
    }

    // Leaves a row on top for the new cell, adding whatever is missing above it.
    void GoToRow() {
        const std::optional<std::size_t> inner =
            FindInnermost({MarkupKind::Table, MarkupKind::Row, MarkupKind::Cell});
        if (!inner) {
            EnsureInlineContext();
            Push(MarkupNode{.kind = MarkupKind::Table});
            Push(MarkupNode{.kind = MarkupKind::Row});
            return;
        }
        const MarkupKind kind = stack_[*inner]->kind;
        // A cell stands directly above its row on the stack, so cutting at the cell's own index
        // closes it and leaves the row on top. A row or table found first stays open itself.
        stack_.resize(kind == MarkupKind::Cell ? *inner : *inner + 1);
        if (kind == MarkupKind::Table) {
            Push(MarkupNode{.kind = MarkupKind::Row});
        }
    }

    MarkupNode root_{.kind = MarkupKind::Span};
    // The path from the root to the innermost open element, never empty.
    std::vector<MarkupNode*> stack_;
    // True where a further space would be dropped: after a space or break and at the start of the
    // text or a cell.
    bool lastWasSpace_ = true;
};

MarkupNode NodeForTag(MarkupKind kind, const MarkupTag& tag) {
    MarkupNode node{.kind = kind};
    switch (kind) {
        case MarkupKind::Break:
            node.breakSpace =
                tag.ownValue ? ParsePixels(*tag.ownValue, kPlainBreakSpace) : kPlainBreakSpace;
            break;
        case MarkupKind::Icon:
            // A missing or malformed handle becomes 0.
            node.iconHandle = ParseNumber(FindAttribute(tag, u"handle").value_or(u"")).value_or(0);
            node.width = ParsePixels(FindAttribute(tag, u"width"), kDefaultIconSize);
            node.height = ParsePixels(FindAttribute(tag, u"height"), kDefaultIconSize);
            break;
        case MarkupKind::Cell:
            node.width = ParsePixels(FindAttribute(tag, u"width"), 0);
            node.align = ParseAlign(FindAttribute(tag, u"align"));
            break;
        case MarkupKind::Span:
            node.className = FindAttribute(tag, u"class").value_or(u"");
            break;
        case MarkupKind::Link:
            node.href = FindAttribute(tag, u"href").value_or(u"");
            break;
        default:
            break;
    }
    return node;
}

// Goes over the text once and does not read its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<".
std::u16string DecodeEntities(std::u16string_view text) {
    std::u16string decoded;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::optional<DecodedEntity> entity =
            text[pos] == u'&' ? ReadEntity(text.substr(pos)) : std::nullopt;
        if (entity) {
            decoded += entity->text;
            pos += entity->length;
        } else {
            decoded += text[pos++];
        }
    }
    return decoded;
}

// Runs after the tag has been split up, so a decoded quote or ">" in a value cannot end the value
// or the tag.
void DecodeAttributes(MarkupTag& tag) {
    for (MarkupAttribute& attribute : tag.attributes) {
        attribute.value = DecodeEntities(attribute.value);
    }
}

// Returns false when the tag is not one of ours, so that it is shown as text.
bool ApplyTag(MarkupTag tag, TreeBuilder& builder) {
    const std::optional<MarkupKind> kind = KindOfTag(tag.name);
    if (!kind) {
        return false;
    }
    DecodeAttributes(tag);
    const bool isVoid = *kind == MarkupKind::Break || *kind == MarkupKind::Icon;
    if (tag.closing) {
        // An end tag such as "</br>" has nothing to close; it is consumed without effect and not
        // shown.
        if (!isVoid) {
            builder.Close(*kind);
        }
    } else if (isVoid) {
        builder.AddLeaf(NodeForTag(*kind, tag));
    } else {
        builder.Open(NodeForTag(*kind, tag));
    }
    return true;
}

// Returns how many characters of text were consumed.
std::size_t AddCharacter(std::u16string_view text, bool isMarkup, TreeBuilder& builder) {
    const char16_t c = text[0];
    switch (c) {
        case u'\r':
            return 1;
        case u'\n':
            builder.AddLineFeed();
            return 1;
        case u' ':
        case u'\t':
            builder.AddSpace();
            return 1;
        default:
            break;
    }
    // In plain text a reference is not decoded, so "&amp;" shows as typed.
    if (isMarkup && c == u'&') {
        if (const std::optional<DecodedEntity> entity = ReadEntity(text)) {
            builder.AddText(entity->text);
            return entity->length;
        }
    }
    builder.AddText(text.substr(0, 1));
    return 1;
}

}  // namespace

std::vector<MarkupNode> ParseMarkup(std::u16string_view markup) {
    // Decided once for the whole text, because it also governs how "&" is read.
    const bool isMarkup = markup.find(u'<') != std::u16string_view::npos;
    TreeBuilder builder;
    for (std::size_t pos = 0; pos < markup.size();) {
        if (isMarkup && markup[pos] == u'<') {
            std::optional<MarkupTag> tag = ReadTag(markup.substr(pos));
            // ApplyTag works on a copy of the tag. When it refuses, only the "<" is added as text
            // and reading goes on right behind it, so "<i>" appears in full.
            if (tag && ApplyTag(*tag, builder)) {
                pos += tag->length;
                continue;
            }
        }
        pos += AddCharacter(markup.substr(pos), isMarkup, builder);
    }
    return builder.Finish();
}

}  // namespace vokabix
