#pragma once

#include <cstdint>
#include <string_view>

#include "dictionaries/dict_entry.h"

namespace vokabix {

// A headword to search for, with its search prefix worked out once.
struct HeadwordKey {
    std::string_view bytes;
    std::uint64_t prefix;
};

// Order and equality of headwords: units compared lower-cased under the Russian locale,
// then the shorter key first, then at the first differing unit the greater unit first.
// Equality is therefore exact. A unit is a byte, or a UTF-16LE code unit in UTF-16 mode.
//
// Each key carries a search prefix, its first lower-cased units packed big-endian and
// padded with zeros. Where two prefixes differ they decide as the full comparison
// would, since no unit lowers to zero and zero is the smallest unit; so most steps of a
// search stop at the node without reading the headword's text.
class KeyOrder {
public:
    using is_transparent = void;

    explicit KeyOrder(bool utf16 = false) : utf16_(utf16) {}

    // Negative when a comes first, zero when equal, positive when b comes first.
    int Compare(std::string_view a, std::string_view b) const;
    std::uint64_t PrefixOf(std::string_view headword) const;
    HeadwordKey KeyOf(std::string_view headword) const { return {headword, PrefixOf(headword)}; }
    bool Utf16() const { return utf16_; }

    bool operator()(const DictEntry& a, const DictEntry& b) const {
        return Less(a.Prefix(), a.Headword(), b.Prefix(), b.Headword());
    }
    bool operator()(const DictEntry& a, const HeadwordKey& b) const {
        return Less(a.Prefix(), a.Headword(), b.prefix, b.bytes);
    }
    bool operator()(const HeadwordKey& a, const DictEntry& b) const {
        return Less(a.prefix, a.bytes, b.Prefix(), b.Headword());
    }

private:
    bool Less(std::uint64_t prefixA, std::string_view a, std::uint64_t prefixB,
              std::string_view b) const {
        return prefixA != prefixB ? prefixA < prefixB : Compare(a, b) < 0;
    }

    bool utf16_;
};

}  // namespace vokabix
