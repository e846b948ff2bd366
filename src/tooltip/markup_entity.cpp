/*
 * Decodes one character reference at the start of a text. ReadEntity finds the semicolon, then
 * either hands the digits after "#" to DecodeNumber or looks the name up in a fixed table. Failure
 * is reported as no value, so the caller can keep the "&" as written.
 */
#include "tooltip/markup_entity.h"

#include <array>
#include <cstdint>

namespace vokabix {
namespace {

struct NamedEntity {
    std::u16string_view name;
    char16_t character;
};

constexpr std::array<NamedEntity, 6> kNamedEntities{{
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"amp", u'&'},
    {u"quot", u'"'},
    {u"apos", u'\''},
    {u"nbsp", u'\u00A0'},
}};

// Bounds the search for the semicolon, so a lone "&" in a long text costs little.
constexpr std::size_t kLongestReference = 10;  // "&#x10FFFF;" and "&#1114111;"

int DigitValue(char16_t c, int base) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (base == 16 && c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (base == 16 && c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// Takes what stands between "#" and ";", so "233" and "xE9" both give U+00E9.
std::optional<std::u16string> DecodeNumber(std::u16string_view digits) {
    int base = 10;
    if (!digits.empty() && (digits[0] == u'x' || digits[0] == u'X')) {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t code = 0;
    for (char16_t c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return std::nullopt;
        }
        code = code * base + digit;
        // Checked after each digit, so the next multiplication by at most 16 still fits in 32
        // bits.
        if (code > 0x10FFFF) {
            return std::nullopt;
        }
    }
    // Zero and lone surrogates are not valid characters of a text.
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    if (code < 0x10000) {
        return std::u16string(1, static_cast<char16_t>(code));
    }
    // Splits the code into a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits 0x3D and
    // lower ten bits 0x200 give D83D DE00.
    code -= 0x10000;
    return std::u16string{static_cast<char16_t>(0xD800 + (code >> 10)),
                          static_cast<char16_t>(0xDC00 + (code & 0x3FF))};
}

}  // namespace

std::optional<DecodedEntity> ReadEntity(std::u16string_view text) {
    const std::size_t semicolon = text.substr(0, kLongestReference).find(u';');
    // A semicolon at index 1 means an empty body, as in "&;"; refusing it here keeps body[0] valid
    // below.
    if (semicolon == std::u16string_view::npos || semicolon < 2) {
        return std::nullopt;
    }
    const std::u16string_view body = text.substr(1, semicolon - 1);
    if (body[0] == u'#') {
        std::optional<std::u16string> decoded = DecodeNumber(body.substr(1));
        if (!decoded) {
            return std::nullopt;
        }
        return DecodedEntity{std::move(*decoded), semicolon + 1};
    }
    for (const NamedEntity& entity : kNamedEntities) {
        // Names match exactly, so "&LT;" is not decoded.
        if (entity.name == body) {
            return DecodedEntity{std::u16string(1, entity.character), semicolon + 1};
        }
    }
    return std::nullopt;
}

}  // namespace vokabix
