/*
 * Converts between UTF-16 text and bytes in a single-byte code page or UTF-16LE. Each call first
 * resolves the code page number, and UTF-16 then takes its own path. Decoding indexes the page's
 * table directly, while encoding uses reverse tables built from the same data on first use. The
 * overloads that return a value wrap those that fill the caller's buffer.
 */
#include "text/code_page.h"

#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <vector>

#include "text/text_tables.inc"

namespace vokabix {
namespace {

// Code unit to byte in two levels: the high byte picks a block of 256 entries, each
// entry holding byte + 1, or 0 when the code page cannot spell the unit. Block 0 stays
// empty, so unmapped high bytes cost no memory.
struct ReverseTable {
    std::array<std::uint8_t, 256> blockOf{};
    std::vector<std::array<std::uint16_t, 256>> blocks{1};
};

const tables::SingleByteCodePage& TableFor(int codePage) {
    const int number = EffectiveCodePage(codePage);
    for (const auto& table : tables::kCodePages) {
        if (table.number == number) {
            return table;
        }
    }
    // The UTF-16 marker would also end up here, which is why the converters branch off for it
    // before asking for a table.
    return tables::kCodePages[0];
}

ReverseTable BuildReverse(const tables::SingleByteCodePage& table) {
    ReverseTable reverse;
    // Downwards, so that a unit two bytes decode to encodes as the lower byte.
    for (int byte = 255; byte >= 0; --byte) {
        const char16_t unit = table.toUnicode[byte];
        // This reference points into blockOf, not into blocks, so it stays valid when emplace_back
        // reallocates the vector.
        std::uint8_t& block = reverse.blockOf[unit >> 8];
        if (block == 0) {
            block = static_cast<std::uint8_t>(reverse.blocks.size());
            reverse.blocks.emplace_back();
        }
        // With 1251, U+0410 is byte 192, so entry 0x10 of the block for high byte 0x04 holds 193.
        // The added one keeps byte 0 distinct from "no mapping".
        reverse.blocks[block][unit & 0xFF] = static_cast<std::uint16_t>(byte + 1);
    }
    return reverse;
}

const ReverseTable& ReverseFor(int codePage) {
    // All reverse tables are built once, on the first call; initialization of a local static is
    // thread-safe, and afterwards they are only read.
    static const auto reverses = [] {
        std::array<ReverseTable, std::size(tables::kCodePages)> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = BuildReverse(tables::kCodePages[i]);
        }
        return all;
    }();
    // TableFor returns a reference into kCodePages, so the pointer difference is the index of the
    // matching reverse table.
    return reverses[&TableFor(codePage) - tables::kCodePages];
}

// Returns the byte for a code unit, or -1 when the code page cannot represent it.
int EncodeUnit(const ReverseTable& reverse, char16_t unit) {
    return reverse.blocks[reverse.blockOf[unit >> 8]][unit & 0xFF] - 1;
}

}  // namespace

int EffectiveCodePage(int codePage) {
    if (codePage == kUtf16CodePage) {
        return kUtf16CodePage;
    }
    for (const auto& table : tables::kCodePages) {
        if (table.number == codePage) {
            return codePage;
        }
    }
    return kThreadCodePage;
}

bool AppendTextBytes(std::u16string_view text, int codePage, std::string& out) {
    const std::size_t start = out.size();
    if (EffectiveCodePage(codePage) == kUtf16CodePage) {
        out.resize(start + text.size() * 2);
        char* to = out.data() + start;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(to, text.data(), text.size() * 2);
        } else {
            for (const char16_t unit : text) {
                *to++ = static_cast<char>(unit & 0xFF);
                *to++ = static_cast<char>(unit >> 8);
            }
        }
        // Every unit is copied as it is, lone surrogates included, so nothing is ever replaced.
        return false;
    }
    const ReverseTable& reverse = ReverseFor(codePage);
    bool replaced = false;
    out.resize(start + text.size());
    char* to = out.data() + start;
    for (const char16_t unit : text) {
        // ASCII bypasses the table. Each unit gives exactly one byte, so a character stored as a
        // surrogate pair comes out as two question marks.
        const int byte = unit < 0x80 ? unit : EncodeUnit(reverse, unit);
        if (byte < 0) {
            *to++ = '?';
            replaced = true;
        } else {
            *to++ = static_cast<char>(byte);
        }
    }
    return replaced;
}

bool TextToBytes(std::u16string_view text, int codePage, std::string& out) {
    out.clear();
    return AppendTextBytes(text, codePage, out);
}

ConvertedBytes TextToBytes(std::u16string_view text, int codePage) {
    ConvertedBytes result;
    result.replaced = TextToBytes(text, codePage, result.bytes);
    return result;
}

void BytesToText(std::string_view bytes, int codePage, std::u16string& text) {
    if (EffectiveCodePage(codePage) == kUtf16CodePage) {
        // An odd last byte is ignored: five bytes give two units.
        text.resize(bytes.size() / 2);
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                            (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        }
        return;
    }
    const auto& table = TableFor(codePage);
    text.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = table.toUnicode[static_cast<unsigned char>(bytes[i])];
    }
}

std::u16string BytesToText(std::string_view bytes, int codePage) {
    std::u16string text;
    BytesToText(bytes, codePage, text);
    return text;
}

}  // namespace vokabix
