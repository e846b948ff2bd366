/*
 * Resolves the markup of DSL lines, one character at a time. DslHeadwords grows a set of spellings
 * in parallel, while AppendDslBodyLine passes text on to a collector; both take their tags from a
 * DslTagReader made for that one line. Escapes are tested before anything else, so an escaped
 * bracket is plain text, and a "[" that is never closed is treated like an ordinary character.
 */
#include "import/dsl_markup.h"

#include <algorithm>
#include <array>

namespace vokabix {
namespace {

// Limits a heading to 2^4 = 16 variants; the parentheses of later parts stay in the text as
// characters.
constexpr std::size_t kMaxOptionalParts = 4;

// "[/m1]" gives the name "m1" with closing set, and "[c red]" gives "c".
struct DslTag {
    std::u16string_view name;
    bool closing = false;
};

// Reads the tags of one line. Once a "[" finds no "]" after it, no later "[" can (the
// scans for "]" meet), so the line is not scanned again: that kept hostile input linear.
class DslTagReader {
public:
    explicit DslTagReader(std::u16string_view text) : text_(text) {}

    // Reads the tag at text[i] == '['; i moves past its "]". False when there is no "]".
    bool Read(std::size_t& i, DslTag& tag) {
        if (unclosed_) {
            return false;
        }
        std::size_t end = i + 1;
        while (end < text_.size() && text_[end] != u']') {
            // An escaped "]" does not close the tag. The step of 2 can pass the end of the text,
            // hence the >= below.
            end += text_[end] == u'\\' ? 2 : 1;
        }
        if (end >= text_.size()) {
            unclosed_ = true;
            return false;
        }
        std::u16string_view inside = text_.substr(i + 1, end - i - 1);
        tag.closing = inside.starts_with(u'/');
        if (tag.closing) {
            inside.remove_prefix(1);
        }
        tag.name = inside.substr(0, inside.find(u' '));
        i = end + 1;
        return true;
    }

private:
    std::u16string_view text_;
    bool unclosed_ = false;
};

bool IsMarginTag(std::u16string_view name) {
    return name == u"m" ||
           (name.size() == 2 && name[0] == u'm' && name[1] >= u'0' && name[1] <= u'9');
}

void AddToAll(std::vector<std::u16string>& variants, char16_t unit) {
    for (std::u16string& variant : variants) {
        variant.push_back(unit);
    }
}

}  // namespace

std::vector<std::u16string> DslHeadwords(std::u16string_view heading) {
    // variants holds the spellings without the open optional part, withOptional those with it. For
    // "colo(u)r", "(" copies "colo", "u" makes the copy "colou", ")" puts it in front, and "r"
    // goes to both.
    std::vector<std::u16string> variants{std::u16string()};
    std::vector<std::u16string> withOptional;
    std::size_t optionalParts = 0;
    bool inOptional = false;
    int unsortedDepth = 0;
    DslTagReader tags(heading);
    for (std::size_t i = 0; i < heading.size(); ++i) {
        const char16_t unit = heading[i];
        DslTag tag;
        if (unit == u'\\' && i + 1 < heading.size()) {
            if (unsortedDepth == 0) {
                AddToAll(inOptional ? withOptional : variants, heading[++i]);
            } else {
                ++i;
            }
        } else if (unit == u'[' && tags.Read(i, tag)) {
            // Read left i past the "]", and the loop adds one again.
            --i;
        } else if (unit == u'{') {
            ++unsortedDepth;
        } else if (unit == u'}' && unsortedDepth > 0) {
            --unsortedDepth;
        } else if (unsortedDepth > 0) {
            continue;
        } else if (unit == u'(' && !inOptional && optionalParts < kMaxOptionalParts) {
            inOptional = true;
            withOptional = variants;
        } else if (unit == u')' && inOptional) {
            inOptional = false;
            ++optionalParts;
            // The longer spellings go first, so the first headword is the one with its optional
            // parts.
            variants.insert(variants.begin(), withOptional.begin(), withOptional.end());
        } else {
            AddToAll(inOptional ? withOptional : variants, unit);
        }
    }
    if (inOptional) {
        // An optional part that is never closed counts as plain text: "ab(cd" gives just "abcd".
        variants = withOptional;
    }
    std::vector<std::u16string> headwords;
    for (const std::u16string& variant : variants) {
        std::u16string clean = OneLine(variant);
        // Variants can coincide: "a()" makes "a" twice, and it is kept once.
        if (!clean.empty() &&
            std::find(headwords.begin(), headwords.end(), clean) == headwords.end()) {
            headwords.push_back(std::move(clean));
        }
    }
    return headwords;
}

void AppendDslBodyLine(std::u16string_view line, std::u16string_view headword,
                       LineCollector& collector) {
    int mediaDepth = 0;
    DslTagReader tags(line);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t unit = line[i];
        DslTag tag;
        if (unit == u'\\' && i + 1 < line.size()) {
            if (mediaDepth == 0) {
                collector.Append(line[++i]);
            } else {
                ++i;
            }
        } else if (unit == u'[' && tags.Read(i, tag)) {
            --i;
            // The closing tags end the line as well as the opening ones.
            if (IsMarginTag(tag.name) || tag.name == u"ex") {
                collector.EndLine();
            } else if (tag.name == u"s") {
                // A single [/s] ends the dropping, however many [s] came before it.
                mediaDepth = tag.closing ? 0 : mediaDepth + 1;
            } else if (tag.name == u"br") {
                collector.EndLine();
            }
        } else if (mediaDepth > 0) {
            continue;
        } else if ((unit == u'<' || unit == u'>') && i + 1 < line.size() && line[i + 1] == unit) {
            // Only a doubled sign vanishes; a lone "<" or ">" is kept as text.
            ++i;
        } else if (unit == u'~') {
            collector.Append(headword);
        } else {
            collector.Append(unit);
        }
    }
    collector.EndLine();
}

}  // namespace vokabix
