/*
 * Turns typed values into INI lines and back. Writing picks the most readable form that loses
 * nothing and falls back to hex bytes; reading tells the forms apart by how the text begins. The
 * parsers give none for text that does not fit its form to the last character, and ParseIni then
 * drops just that line, so one damaged value does not cost the others.
 */
#include "settings/ini_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "settings/value_bytes.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

constexpr std::string_view kHeader = "; Vokabix settings of this portable copy\r\n[Vokabix]\r\n";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kHexPrefix = "hex(";
constexpr char kHexDigits[] = "0123456789abcdef";

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}
bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Text that comes back from UTF-8 unit for unit and keeps to its line.
bool PrintsAsText(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x20 || unit == 0x7F) {
            return false;
        }
        // A proper pair is stepped over as one character. A lone surrogate has no valid UTF-8
        // form, so its value goes to hex.
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
        } else if (IsSurrogate(unit)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> QuotedText(const StoredValue& value) {
    if (value.type != ValueType::String || value.bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    const std::u16string text = StringFromBytes(value.bytes);
    // Text with fewer units than the bytes hold would lose the rest when quoted.
    if (text.size() * 2 != value.bytes.size() || !PrintsAsText(text)) {
        return std::nullopt;
    }
    // Quotes inside need no escaping, because ParseValue strips just the outer pair. The quotes
    // also shield leading and trailing spaces from Trimmed.
    return '"' + Utf16ToUtf8(text) + '"';
}

void AppendHexByte(std::string& out, std::byte byte) {
    const auto bits = static_cast<unsigned>(byte);
    out += kHexDigits[bits >> 4];
    out += kHexDigits[bits & 0xF];
}

std::string FormatValue(const StoredValue& value) {
    if (value.type == ValueType::Dword && value.bytes.size() == 4) {
        std::string out(kDwordPrefix);
        // Last byte first, as the lowest is stored in front: 0F 00 00 00 becomes dword:0000000f.
        for (std::size_t i = 4; i-- > 0;) {
            AppendHexByte(out, value.bytes[i]);
        }
        return out;
    }
    if (auto quoted = QuotedText(value)) {
        return *std::move(quoted);
    }
    // The type is written in decimal: type 3 with the bytes 0C 00 gives hex(3):0c,00, and with no
    // bytes hex(3): alone.
    std::string out(kHexPrefix);
    out += std::to_string(static_cast<std::uint32_t>(value.type));
    out += "):";
    for (std::size_t i = 0; i < value.bytes.size(); ++i) {
        if (i != 0) {
            out += ',';
        }
        AppendHexByte(out, value.bytes[i]);
    }
    return out;
}

std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t number = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
    // from_chars stops without an error at the first character that is no digit, so "1g" would
    // pass as 1 if the end were not compared.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return number;
}

std::optional<StoredValue> ParseDword(std::string_view digits) {
    // Eight hex digits always fit 32 bits; a shorter or longer number is refused.
    const auto number = digits.size() == 8 ? ParseHex(digits) : std::nullopt;
    if (!number) {
        return std::nullopt;
    }
    return StoredValue{ValueType::Dword, DwordBytes(*number)};
}

std::optional<StoredValue> ParseHexBytes(std::string_view rest) {
    const std::size_t close = rest.find("):");
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    std::uint32_t type = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + close, type);
    // An empty type, as in "hex():", is an error of from_chars and is refused here.
    if (error != std::errc{} || end != rest.data() + close) {
        return std::nullopt;
    }
    StoredValue value{static_cast<ValueType>(type), {}};
    std::string_view bytes = rest.substr(close + 2);
    while (!bytes.empty()) {
        const auto byte = ParseHex(bytes.substr(0, 2));
        // ParseHex alone would take a single digit, hence the size check. "0c,00" takes 0c with
        // its comma, then 00; "0c00" is refused at its third character.
        if (!byte || bytes.size() < 2 || (bytes.size() > 2 && bytes[2] != ',')) {
            return std::nullopt;
        }
        value.bytes.push_back(static_cast<std::byte>(*byte));
        bytes.remove_prefix(bytes.size() > 2 ? 3 : 2);
    }
    return value;
}

std::optional<StoredValue> ParseValue(std::string_view text) {
    if (text.starts_with(kDwordPrefix)) {
        return ParseDword(text.substr(kDwordPrefix.size()));
    }
    if (text.starts_with(kHexPrefix)) {
        return ParseHexBytes(text.substr(kHexPrefix.size()));
    }
    // Without the size check a lone quote would count as both the opening and the closing one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return StoredValue{ValueType::String,
                           StringBytes(Utf8ToUtf16(text.substr(1, text.size() - 2)))};
    }
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    // ParseIni splits at LF, so the CR of each line ending is removed here.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string FormatIni(const StoredValues& values) {
    std::string out(kHeader);
    for (const auto& [name, value] : values) {
        out += Utf16ToUtf8(name);
        out += '=';
        out += FormatValue(value);
        out += "\r\n";
    }
    return out;
}

StoredValues ParseIni(std::string_view text) {
    StoredValues values;
    while (!text.empty()) {
        // A last line without LF makes find return npos; min turns that into the length, and the
        // one below keeps the removal within the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        // The first '=' ends the name, so a value may contain more of them.
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == ';' || line.front() == '[' ||
            equals == std::string_view::npos || equals == 0) {
            continue;
        }
        // An unreadable value leaves an earlier line of the same name in force.
        if (auto value = ParseValue(Trimmed(line.substr(equals + 1)))) {
            values[Utf8ToUtf16(Trimmed(line.substr(0, equals)))] = *std::move(value);
        }
    }
    return values;
}

}  // namespace vokabix
