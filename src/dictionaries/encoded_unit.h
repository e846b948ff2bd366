#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vokabix {

// Whether the headword or translation bytes hold one character as their encoding spells
// it: its byte in a single-byte code page, its code unit at an even offset in UTF-16.
inline bool ContainsEncodedUnit(std::string_view bytes, std::string_view unit, bool utf16) {
    if (!utf16) {
        return unit.size() == 1 && bytes.find(unit[0]) != std::string_view::npos;
    }
    if (unit.size() != 2) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == unit[0] && bytes[i + 1] == unit[1]) {
            return true;
        }
    }
    return false;
}

// Whether a headword holds ё or Ё in a given code page; never where the code page has none
// or spells them in more than one unit.
class YoSpelling {
public:
    explicit YoSpelling(int codePage);
    // One pass for both letters, as every headword of a file is looked at.
    bool In(std::string_view headword) const {
        if (small_.empty()) {
            return false;
        }
        if (!utf16_) {
            return std::ranges::any_of(headword,
                                       [&](char c) { return c == small_[0] || c == capital_[0]; });
        }
        for (std::size_t i = 0; i + 1 < headword.size(); i += 2) {
            const char low = headword[i];
            const char high = headword[i + 1];
            if ((low == small_[0] && high == small_[1]) ||
                (low == capital_[0] && high == capital_[1])) {
                return true;
            }
        }
        return false;
    }

private:
    std::string small_;
    std::string capital_;
    bool utf16_;
};

}  // namespace vokabix
