/*
 * Builds JSON text by appending to one string. Keys and values pass through BeforeValue, which
 * decides on the comma from a stack with one flag per open container and from whether a key was
 * just written. Callers have to nest the calls properly: a Key before each value in an object, and
 * an End for each Begin.
 */
#include "json_writer.h"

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

}  // namespace

std::string JsonString(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    std::size_t plainStart = 0;
    // Converts the pending run of unescaped units in one piece.
    const auto flushPlain = [&](std::size_t plainEnd) {
        out += Utf16ToUtf8(text.substr(plainStart, plainEnd - plainStart));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A valid pair stays in the plain run so that both halves are converted together. Stepping
        // over the low half keeps it from being taken for a lone surrogate on the next turn.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
            continue;
        }
        std::string escape;
        if (!AppendEscapeIfNeeded(escape, unit)) {
            continue;
        }
        // The run before the unit must go out ahead of its escape. For a"b, the quote at index 1
        // flushes a, adds the escape and starts the next run at 2; the flush after the loop adds
        // b.
        flushPlain(i);
        out += escape;
        plainStart = i + 1;
    }
    flushPlain(text.size());
    out += '"';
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
    text_ += JsonString(text);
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
