#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

struct MarkupAttribute {
    std::u16string name;  // ASCII lower case
    std::u16string value;
};

struct MarkupTag {
    std::u16string name;  // ASCII lower case
    bool closing = false;
    // The value written straight after the name, as the 3 of "<br=3>".
    std::optional<std::u16string> ownValue;
    std::vector<MarkupAttribute> attributes;
    std::size_t length = 0;  // from "<" to ">" inclusive
};

// The tag at the start of text (which begins with "<"), or none when no well-formed
// tag starts there: no name, an unterminated quote, or "<" or the end before ">".
std::optional<MarkupTag> ReadTag(std::u16string_view text);

// None when the tag does not carry the attribute.
std::optional<std::u16string_view> FindAttribute(const MarkupTag& tag, std::u16string_view name);

}  // namespace vokabix
