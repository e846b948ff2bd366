/*
 * Keeps one font size per CSS class: rules are parsed into a map, and a class attribute is later
 * looked up in it. Parsing works on views into the caller's text, and only the class name is
 * copied, to serve as the key. A lookup sees just the rules set before it, so the style sheet has
 * to be filled before layout asks for sizes.
 */
#include "tooltip/style_sheet.h"

#include <algorithm>
#include <cstdint>

namespace vokabix {
namespace {

constexpr int kMaxFontSize = 500;

std::u16string_view Trim(std::u16string_view text) {
    const auto isSpace = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
        const auto lower = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
        };
        return lower(x) == lower(y);
    });
}

// "17px"; CSS allows no unit only for 0, which is no usable size anyway.
std::optional<int> ParsePixelSize(std::u16string_view value) {
    // The length test comes first because size() - 2 would wrap around on shorter text.
    if (value.size() < 3 || !EqualsIgnoringAsciiCase(value.substr(value.size() - 2), u"px")) {
        return std::nullopt;
    }
    value.remove_suffix(2);
    std::int64_t size = 0;
    for (char16_t c : value) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        // Clamping after each digit keeps a long run of digits from overflowing: "9999px" goes 9,
        // 99, 500, 500.
        size = std::min<std::int64_t>(size * 10 + (c - u'0'), kMaxFontSize);
    }
    return size > 0 ? std::optional<int>(static_cast<int>(size)) : std::nullopt;
}

template <typename Visit>
void ForEachPart(std::u16string_view text, char16_t separator, Visit visit) {
    while (!text.empty()) {
        // Without a separator find returns npos, which min turns into the end of the text, so end
        // + 1 cannot wrap. "a;" visits only "a", while two separators in a row visit an empty
        // part.
        const std::size_t end = std::min(text.find(separator), text.size());
        visit(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

}  // namespace

void StyleSheet::SetClass(std::u16string_view selector, std::u16string_view declarations) {
    selector = Trim(selector);
    if (selector.size() < 2 || selector[0] != u'.') {
        return;
    }
    const std::u16string className(selector.substr(1));
    ForEachPart(declarations, u';', [&](std::u16string_view declaration) {
        const std::size_t colon = declaration.find(u':');
        if (colon == std::u16string_view::npos ||
            !EqualsIgnoringAsciiCase(Trim(declaration.substr(0, colon)), u"font-size")) {
            return;
        }
        // An unreadable size leaves the one set earlier in force.
        if (const std::optional<int> size = ParsePixelSize(Trim(declaration.substr(colon + 1)))) {
            fontSizes_[className] = *size;
        }
    });
}

std::optional<int> StyleSheet::FontSize(std::u16string_view classes) const {
    std::optional<int> size;
    ForEachPart(classes, u' ', [&](std::u16string_view name) {
        const auto found = fontSizes_.find(name);
        if (found != fontSizes_.end()) {
            size = found->second;
        }
    });
    return size;
}

}  // namespace vokabix
