/*
 * Reads one tag from the start of a text and looks up its attributes. A TagReader moves a single
 * position forward through the name, an optional value of the tag's own and the attributes, and
 * gives up without a result at the first thing that does not fit. ReadTag does not judge whether
 * the name is known.
 */
#include "tooltip/markup_tag.h"

namespace vokabix {
namespace {

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsTagSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

class TagReader {
public:
    explicit TagReader(std::u16string_view text) : text_(text) {}

    std::optional<MarkupTag> Read() {
        MarkupTag tag;
        // Skips the "<", which the caller has already checked.
        pos_ = 1;
        if (Peek() == u'/') {
            tag.closing = true;
            ++pos_;
        }
        // A letter must follow at once, so the "<" in "a < b" starts no tag.
        if (!IsAsciiLetter(Peek())) {
            return std::nullopt;
        }
        while (IsAsciiLetter(Peek()) || IsAsciiDigit(Peek())) {
            tag.name += AsciiLower(text_[pos_++]);
        }
        // Only an "=" right behind the name counts: "<br=3>" has the value "3", but "<br = 3>" is
        // no tag, as the "=" then stands where an attribute name must.
        if (Peek() == u'=') {
            ++pos_;
            tag.ownValue = ReadValue();
            if (!tag.ownValue) {
                return std::nullopt;
            }
        }
        return ReadAttributes(tag) ? std::optional<MarkupTag>(std::move(tag)) : std::nullopt;
    }

private:
    // Gives a zero at the end of the text, which matches none of the characters looked for, so
    // callers may peek there.
    char16_t Peek() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }

    void SkipSpaces() {
        while (!AtEnd() && IsTagSpace(text_[pos_])) {
            ++pos_;
        }
    }

    bool ReadAttributes(MarkupTag& tag) {
        for (;;) {
            SkipSpaces();
            if (AtEnd() || Peek() == u'<') {
                return false;
            }
            if (Peek() == u'>' ||
                (Peek() == u'/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'>')) {
                // Both endings give the same result, with no mark left for "/>"; "<br/>" has
                // length 5.
                pos_ += Peek() == u'>' ? 1 : 2;
                tag.length = pos_;
                return true;
            }
            MarkupAttribute attribute;
            while (!AtEnd() && !IsTagSpace(Peek()) && Peek() != u'=' && Peek() != u'>' &&
                   Peek() != u'<' && Peek() != u'/') {
                attribute.name += AsciiLower(text_[pos_++]);
            }
            // A stray "/" or "=" leaves the name empty. Refusing it also keeps the loop from
            // standing still.
            if (attribute.name.empty()) {
                return false;
            }
            SkipSpaces();
            // An attribute without "=" is kept with an empty value.
            if (Peek() == u'=') {
                ++pos_;
                SkipSpaces();
                std::optional<std::u16string> value = ReadValue();
                if (!value) {
                    return false;
                }
                attribute.value = std::move(*value);
            }
            tag.attributes.push_back(std::move(attribute));
        }
    }

    std::optional<std::u16string> ReadValue() {
        if (Peek() == u'"' || Peek() == u'\'') {
            const char16_t quote = text_[pos_++];
            // Between quotes anything but the same quote is allowed, including "<", ">" and line
            // feeds.
            const std::size_t close = text_.find(quote, pos_);
            if (close == std::u16string_view::npos) {
                return std::nullopt;
            }
            std::u16string value(text_.substr(pos_, close - pos_));
            pos_ = close + 1;
            return value;
        }
        const std::size_t begin = pos_;
        // A slash belongs to an unquoted value, so "<a href=x/>" gives "x/". The value may also be
        // empty, as in "<br=>".
        while (!AtEnd() && !IsTagSpace(Peek()) && Peek() != u'>') {
            if (Peek() == u'<') {
                return std::nullopt;
            }
            ++pos_;
        }
        return std::u16string(text_.substr(begin, pos_ - begin));
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<MarkupTag> ReadTag(std::u16string_view text) {
    return TagReader(text).Read();
}

// Names are stored in lower case, so name must be too. Of duplicates the first wins. The result is
// a view into tag and must not outlive it.
std::optional<std::u16string_view> FindAttribute(const MarkupTag& tag, std::u16string_view name) {
    for (const MarkupAttribute& attribute : tag.attributes) {
        if (attribute.name == name) {
            return attribute.value;
        }
    }
    return std::nullopt;
}

}  // namespace vokabix
