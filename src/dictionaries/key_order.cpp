#include "dictionaries/key_order.h"

#include <algorithm>
#include <cstddef>

#include "text/case_map.h"

namespace vokabix {
namespace {

int CompareBytes(std::string_view a, std::string_view b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    const std::size_t n = std::min(a.size(), b.size());
    int exact = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = pa[i];
        const unsigned char cb = pb[i];
        if (ca == cb) {
            continue;
        }
        const unsigned char la = LowerByte(ca);
        const unsigned char lb = LowerByte(cb);
        if (la != lb) {
            return la < lb ? -1 : 1;
        }
        if (exact == 0) {
            exact = ca > cb ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return exact;
}

char16_t UnitAt(const unsigned char* bytes, std::size_t index) {
    return static_cast<char16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

int CompareUnits(std::string_view a, std::string_view b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    const std::size_t unitsA = a.size() / 2;
    const std::size_t unitsB = b.size() / 2;
    const std::size_t n = std::min(unitsA, unitsB);
    int exact = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t ca = UnitAt(pa, i);
        const char16_t cb = UnitAt(pb, i);
        if (ca == cb) {
            continue;
        }
        const char16_t la = LowerUnit(ca);
        const char16_t lb = LowerUnit(cb);
        if (la != lb) {
            return la < lb ? -1 : 1;
        }
        if (exact == 0) {
            exact = ca > cb ? -1 : 1;
        }
    }
    if (unitsA != unitsB) {
        return unitsA < unitsB ? -1 : 1;
    }
    return exact;
}

}  // namespace

int KeyOrder::Compare(std::string_view a, std::string_view b) const {
    return utf16_ ? CompareUnits(a, b) : CompareBytes(a, b);
}

bool KeyOrder::StartsWith(std::string_view headword, std::string_view prefix) const {
    if (headword.size() < prefix.size()) {
        return false;
    }
    const auto* a = reinterpret_cast<const unsigned char*>(headword.data());
    const auto* b = reinterpret_cast<const unsigned char*>(prefix.data());
    if (utf16_) {
        for (std::size_t i = 0; i < prefix.size() / 2; ++i) {
            if (LowerUnit(UnitAt(a, i)) != LowerUnit(UnitAt(b, i))) {
                return false;
            }
        }
        return true;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerByte(a[i]) != LowerByte(b[i])) {
            return false;
        }
    }
    return true;
}

std::uint64_t KeyOrder::PrefixOf(std::string_view headword) const {
    std::uint64_t prefix = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(headword.data());
    if (utf16_) {
        const std::size_t units = std::min<std::size_t>(headword.size() / 2, 4);
        for (std::size_t i = 0; i < units; ++i) {
            prefix |= static_cast<std::uint64_t>(LowerUnit(UnitAt(bytes, i))) << (48 - 16 * i);
        }
    } else {
        const std::size_t units = std::min<std::size_t>(headword.size(), 8);
        for (std::size_t i = 0; i < units; ++i) {
            prefix |= static_cast<std::uint64_t>(LowerByte(bytes[i])) << (56 - 8 * i);
        }
    }
    return prefix;
}

}  // namespace vokabix
