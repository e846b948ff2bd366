#include "json_writer.h"

#include <algorithm>
#include <array>

#include "text/utf8.h"

namespace vokabix {
namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
// JSON demands escapes only below 0x20; DEL and the range up to 0x9F are escaped as well.
bool IsControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

void AppendEscape(std::string& out, char16_t unit) {
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHex[(unit >> shift) & 0xF];
    }
}

// The short forms JSON offers, else \uXXXX; nothing for units that need no escape. A
// surrogate that gets here has no partner.
bool AppendEscapeIfNeeded(std::string& out, char16_t unit) {
    switch (unit) {
        case u'"':
            out += "\\\"";
            return true;
        case u'\\':
            out += "\\\\";
            return true;
        case u'\b':
            out += "\\b";
            return true;
        case u'\f':
            out += "\\f";
            return true;
        case u'\n':
            out += "\\n";
            return true;
        case u'\r':
            out += "\\r";
            return true;
        case u'\t':
            out += "\\t";
            return true;
        default:
            break;
    }
    if (IsControl(unit) || IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
        AppendEscape(out, unit);
        return true;
    }
    return false;
}

// Units below 0x100 that JSON takes as they are, by their value.
constexpr std::array<bool, 256> kPlainBelow256 = [] {
    std::array<bool, 256> plain{};
    for (unsigned unit = 0; unit < 256; ++unit) {
        plain[unit] = (unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\') || unit >= 0xA0;
    }
    return plain;
}();

}  // namespace

// One pass through a buffer on the stack, appended to out a chunk at a time: a batch's
// answers hold whole articles, and writing them is most of the time they take. Plain ASCII
// and the two- and three-byte forms are written in place; escapes and pairs, which are
// rare, go straight to out.
void AppendJsonString(std::string& out, std::u16string_view text, char16_t splitAt) {
    constexpr std::size_t kChunk = 4096;
    // The most bytes one unit of the fast forms takes.
    constexpr std::size_t kWidest = 3;
    char buffer[kChunk];
    char* at = buffer;
    *at++ = '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // As many units as surely fit, each checked only for its form.
        const std::size_t room = (buffer + kChunk - 1 - at) / kWidest;
        if (room == 0) {
            out.append(buffer, static_cast<std::size_t>(at - buffer));
            at = buffer;
            continue;
        }
        const std::size_t stop = std::min(text.size(), i + room);
        for (; i < stop; ++i) {
            const char16_t unit = text[i];
            // One path for one and two bytes, without a branch between them: Russian
            // articles mix the two at every space and comma.
            if ((unit < 0x800) & (kPlainBelow256[unit & 0xFF] | (unit >= 0x100))) {
                const bool wide = unit >= 0x80;
                at[0] = static_cast<char>(wide ? 0xC0 | (unit >> 6) : unit);
                at[1] = static_cast<char>(0x80 | (unit & 0x3F));
                at += 1 + wide;
            } else if (unit >= 0x800 && !IsHighSurrogate(unit) && !IsLowSurrogate(unit)) {
                *at++ = static_cast<char>(0xE0 | (unit >> 12));
                *at++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
                *at++ = static_cast<char>(0x80 | (unit & 0x3F));
            } else {
                break;
            }
        }
        if (i < stop) {
            out.append(buffer, static_cast<std::size_t>(at - buffer));
            at = buffer;
            const char16_t unit = text[i++];
            if (unit == splitAt && splitAt != 0) {
                out += "\",\"";
            } else if (IsHighSurrogate(unit) && i < text.size() && IsLowSurrogate(text[i])) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i++] - 0xDC00));
            } else if (!AppendEscapeIfNeeded(out, unit)) {
                AppendUtf8(out, unit);
            }
        }
    }
    *at++ = '"';
    out.append(buffer, static_cast<std::size_t>(at - buffer));
}

std::string JsonString(std::u16string_view text) {
    std::string out;
    out.reserve(2 * text.size() + 2);
    AppendJsonString(out, text);
    return out;
}

// A value right after its key takes no comma, as the key has already dealt with it. In
// {"a":1,"b":2} the first key sets the container's flag, 1 only clears afterKey_, and the second
// key finds the flag set and writes the comma.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!holdsValue_.empty()) {
        if (holdsValue_.back()) {
            text_ += ',';
        }
        holdsValue_.back() = true;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    // This has to come before the push: the comma depends on the enclosing container, whose flag
    // is also the one to set.
    BeforeValue();
    text_ += '{';
    holdsValue_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    text_ += '}';
    holdsValue_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    holdsValue_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    text_ += ']';
    holdsValue_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    BeforeValue();
    text_ += '"';
    // The name is copied without escaping, so it must hold no quotes, backslashes or control
    // characters.
    text_ += name;
    text_ += "\":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::u16string_view text) {
    BeforeValue();
    AppendJsonString(text_, text);
    return *this;
}

JsonWriter& JsonWriter::StringsSplitAt(std::u16string_view text, char16_t separator) {
    if (!text.empty()) {
        BeforeValue();
        AppendJsonString(text_, text, separator);
    }
    return *this;
}

JsonWriter& JsonWriter::Number(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

}  // namespace vokabix
