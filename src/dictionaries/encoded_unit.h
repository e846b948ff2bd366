#pragma once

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

// Whether a headword holds ё or Ё in a given code page; never where the code page has none.
class YoSpelling {
public:
    explicit YoSpelling(int codePage);
    bool In(std::string_view headword) const {
        return !small_.empty() && (ContainsEncodedUnit(headword, small_, utf16_) ||
                                   ContainsEncodedUnit(headword, capital_, utf16_));
    }

private:
    std::string small_;
    std::string capital_;
    bool utf16_;
};

}  // namespace vokabix
