/*
 * Converts DWORDs and UTF-16 strings to and from the byte layout of registry values. Shifts and
 * masks fix the order of the bytes, so the result does not depend on the machine's own byte order.
 * The readers take input of any length: short, odd or empty input gives a smaller value or a
 * shorter text, not an error.
 */
#include "settings/value_bytes.h"

namespace vokabix {

std::vector<std::byte> DwordBytes(std::uint32_t value) {
    std::vector<std::byte> bytes(4);
    for (auto& byte : bytes) {
        byte = static_cast<std::byte>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

std::vector<std::byte> StringBytes(std::u16string_view text) {
    std::vector<std::byte> bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::byte>(unit & 0xFF));
        bytes.push_back(static_cast<std::byte>(unit >> 8));
    }
    return bytes;
}

std::uint32_t DwordFromBytes(std::span<const std::byte> bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 4; ++i) {
        // Byte i lands at bit 8 * i: 34 12 gives 0x34 | 0x12 << 8 = 0x1234.
        value |= std::to_integer<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return value;
}

std::u16string StringFromBytes(std::span<const std::byte> bytes) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<char16_t>(std::to_integer<unsigned>(bytes[i]) |
                                                std::to_integer<unsigned>(bytes[i + 1]) << 8);
        if (unit == 0) {
            break;
        }
        text.push_back(unit);
    }
    return text;
}

}  // namespace vokabix
