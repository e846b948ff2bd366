#include "text/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/text_tables.inc"

namespace vokabix {
namespace {

struct ReverseTable {
    // Sorted (code point, byte) pairs of every byte except the ASCII identity range.
    std::array<std::uint32_t, 256> packed{};
    int size = 0;
};

const tables::SingleByteCodePage& TableFor(int codePage) {
    const int number = EffectiveCodePage(codePage);
    for (const auto& table : tables::kCodePages) {
        if (table.number == number) {
            return table;
        }
    }
    return tables::kCodePages[0];
}

ReverseTable BuildReverse(const tables::SingleByteCodePage& table) {
    ReverseTable reverse;
    for (int byte = 0; byte < 256; ++byte) {
        reverse.packed[reverse.size++] =
            (static_cast<std::uint32_t>(table.toUnicode[byte]) << 8) | static_cast<unsigned>(byte);
    }
    std::sort(reverse.packed.begin(), reverse.packed.begin() + reverse.size);
    return reverse;
}

const ReverseTable& ReverseFor(int codePage) {
    static const auto reverses = [] {
        std::array<ReverseTable, std::size(tables::kCodePages)> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = BuildReverse(tables::kCodePages[i]);
        }
        return all;
    }();
    return reverses[&TableFor(codePage) - tables::kCodePages];
}

// Returns the byte for a code unit, or -1 when the code page cannot represent it.
int EncodeUnit(const ReverseTable& reverse, char16_t unit) {
    const std::uint32_t key = static_cast<std::uint32_t>(unit) << 8;
    const auto* end = reverse.packed.data() + reverse.size;
    const auto* found = std::lower_bound(reverse.packed.data(), end, key);
    if (found == end || (*found >> 8) != unit) {
        return -1;
    }
    return static_cast<int>(*found & 0xFF);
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

bool TextToBytes(std::u16string_view text, int codePage, std::string& out) {
    out.clear();
    if (EffectiveCodePage(codePage) == kUtf16CodePage) {
        out.resize(text.size() * 2);
        for (std::size_t i = 0; i < text.size(); ++i) {
            out[2 * i] = static_cast<char>(text[i] & 0xFF);
            out[2 * i + 1] = static_cast<char>(text[i] >> 8);
        }
        return false;
    }
    const ReverseTable& reverse = ReverseFor(codePage);
    bool replaced = false;
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const int byte = unit < 0x80 ? unit : EncodeUnit(reverse, unit);
        if (byte < 0) {
            out[i] = '?';
            replaced = true;
        } else {
            out[i] = static_cast<char>(byte);
        }
    }
    return replaced;
}

ConvertedBytes TextToBytes(std::u16string_view text, int codePage) {
    ConvertedBytes result;
    result.replaced = TextToBytes(text, codePage, result.bytes);
    return result;
}

std::u16string BytesToText(std::string_view bytes, int codePage) {
    std::u16string text;
    if (EffectiveCodePage(codePage) == kUtf16CodePage) {
        text.resize(bytes.size() / 2);
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                            (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
        }
        return text;
    }
    const auto& table = TableFor(codePage);
    text.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = table.toUnicode[static_cast<unsigned char>(bytes[i])];
    }
    return text;
}

}  // namespace vokabix
