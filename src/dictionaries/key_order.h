#pragma once

#include <string_view>

#include "dictionaries/dict_entry.h"

namespace vokabix {

// Order and equality of headwords: units compared lower-cased under the Russian locale,
// then the shorter key first, then at the first differing unit the greater unit first.
// Equality is therefore exact. A unit is a byte, or a UTF-16LE code unit in UTF-16 mode.
class KeyOrder {
public:
    using is_transparent = void;

    explicit KeyOrder(bool utf16 = false) : utf16_(utf16) {}

    // Negative when a comes first, zero when equal, positive when b comes first.
    int Compare(std::string_view a, std::string_view b) const;
    bool Utf16() const { return utf16_; }

    bool operator()(const DictEntry& a, const DictEntry& b) const {
        return Compare(a.Headword(), b.Headword()) < 0;
    }
    bool operator()(const DictEntry& a, std::string_view b) const {
        return Compare(a.Headword(), b) < 0;
    }
    bool operator()(std::string_view a, const DictEntry& b) const {
        return Compare(a, b.Headword()) < 0;
    }

private:
    bool utf16_;
};

}  // namespace vokabix
