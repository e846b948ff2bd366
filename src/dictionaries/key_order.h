#pragma once

#include <cstdint>
#include <string_view>

#include "dictionaries/key_prefix.h"

namespace vokabix {

// A headword with its search prefix: its first lower-cased units packed big-endian and
// padded with zeros, 8 bytes of them, or for UTF-16 keys a code of one byte for most
// letters (see PrefixOf). Where two prefixes differ they decide as the full comparison
// would, since no unit starts with a zero byte and zero is the smallest; so most steps of a
// search never read the headword's text.
struct HeadwordKey {
    std::uint64_t prefix;
    std::string_view bytes;
};

// Order and equality of headwords: units compared lower-cased under the Russian locale,
// then the shorter key first, then at the first differing unit the greater unit first.
// Equality is therefore exact. A unit is a byte, or a UTF-16LE code unit in UTF-16 mode.
class KeyOrder {
public:
    explicit KeyOrder(bool utf16 = false) : utf16_(utf16) {}

    // Negative when a comes first, zero when equal, positive when b comes first.
    int Compare(std::string_view a, std::string_view b) const;
    int Compare(const HeadwordKey& a, const HeadwordKey& b) const {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix ? -1 : 1;
        }
        return Compare(a.bytes, b.bytes);
    }
    // Equal length and equal units after the lower-case mapping.
    bool EqualIgnoringCase(std::string_view a, std::string_view b) const;
    // Whether the headword begins with the prefix, units compared lower-cased.
    bool StartsWith(std::string_view headword, std::string_view prefix) const;
    std::uint64_t PrefixOf(std::string_view headword) const {
        if (!utf16_) {
            return EightBitPrefixOf(headword);
        }
#if defined(__SSE2__)
        if (const std::size_t units = headword.size() / 2; units >= 4) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(headword.data());
            if (const std::uint64_t coded = VectorUtf16Prefix(bytes, units < 8 ? units : 8);
                coded != 0) {
                return coded;
            }
        }
#endif
        return Utf16PrefixOf(headword);
    }
    HeadwordKey KeyOf(std::string_view headword) const {
        return {PrefixOf(headword), headword};
    }
    bool Utf16() const {
        return utf16_;
    }

private:
    static std::uint64_t Utf16PrefixOf(std::string_view headword);

    bool utf16_;
};

}  // namespace vokabix
