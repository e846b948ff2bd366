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

// Whether a headword holds ё or Ё in a given code page; never where the code page has none
// or spells them in more than one unit.
class YoSpelling {
public:
    explicit YoSpelling(int codePage);
    bool In(std::string_view headword) const {
        const std::size_t width = utf16_ ? 2 : 1;
        for (std::size_t i = 0; !units_.empty() && i + width <= headword.size(); i += width) {
            const char16_t unit = UnitAt(headword, i);
            if (unit == units_[0] || unit == units_[1]) {
                return true;
            }
        }
        return false;
    }
    // The two as units of the code page (bytes, or UTF-16 code units), for a scanner to
    // look for; empty when the code page has none.
    std::u16string_view Units() const { return units_; }

private:
    char16_t UnitAt(std::string_view bytes, std::size_t i) const {
        const auto low = static_cast<unsigned char>(bytes[i]);
        return utf16_ ? static_cast<char16_t>(low | static_cast<unsigned char>(bytes[i + 1]) << 8)
                      : low;
    }

    bool utf16_;
    std::u16string units_;
};

}  // namespace vokabix
