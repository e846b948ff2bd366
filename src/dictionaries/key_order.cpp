#include "dictionaries/key_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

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
    if constexpr (std::endian::native == std::endian::little) {
        char16_t unit;
        std::memcpy(&unit, bytes + 2 * index, sizeof unit);
        return unit;
    }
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

// Lower-cased UTF-16 units as bytes in an order-keeping code without prefixes: the
// letters of English and Russian text (ASCII, Latin-1's small letters, Cyrillic) take one
// byte, so that a prefix holds as many of them as an 8-bit key's; the rest take two or
// three, behind a lead byte that sorts between its neighbours. No byte a unit starts with
// is zero, so the zero padding still sorts a key before its extensions.
// The code's bytes, big-endian in the low size bytes of value.
struct PrefixCode {
    std::uint32_t value;
    int size;
};

constexpr PrefixCode PrefixCodeOf(char16_t unit) {
    if (unit >= 0x20 && unit < 0x80) {
        return {unit - 0x20u + 0x02u, 1};
    }
    if (unit >= 0x430 && unit < 0x460) {
        return {unit - 0x430u + 0x87u, 1};
    }
    if (unit < 0x20) {
        return {0x0100u | unit, 2};
    }
    if (unit < 0xE0) {
        return {0x6200u | unit, 2};
    }
    if (unit < 0x100) {
        return {unit - 0xE0u + 0x63u, 1};
    }
    if (unit < 0x430) {
        return {((0x83u + ((unit - 0x100u) >> 8)) << 8) | ((unit - 0x100u) & 0xFFu), 2};
    }
    return {0xB70000u | unit, 3};
}

// The code of the lower-cased unit, for the units below the end of Cyrillic's small
// letters: a load instead of the case table and the branches above for nearly every
// letter of English and Russian text. Size in the top byte, code in the low three.
constexpr char16_t kCodedUnits = 0x460;

constexpr std::array<std::uint32_t, kCodedUnits> MakeLowerCodes() {
    std::array<std::uint32_t, kCodedUnits> codes{};
    for (char16_t unit = 0; unit < kCodedUnits; ++unit) {
        const unsigned block = tables::kLowerDeltaBlockIndex[unit >> tables::kLowerDeltaBlockBits];
        const unsigned offset = unit & ((1u << tables::kLowerDeltaBlockBits) - 1);
        const auto lower = static_cast<char16_t>(unit + tables::kLowerDeltaBlocks[block][offset]);
        const PrefixCode code = PrefixCodeOf(lower);
        codes[unit] = static_cast<std::uint32_t>(code.size) << 24 | code.value;
    }
    return codes;
}

constexpr std::array<std::uint32_t, kCodedUnits> kLowerCodes = MakeLowerCodes();

// The same for the units whose code is one byte; zero for the others.
constexpr std::array<std::uint8_t, kCodedUnits + 1> MakeSingleByteCodes() {
    std::array<std::uint8_t, kCodedUnits + 1> codes{};
    for (char16_t unit = 0; unit < kCodedUnits; ++unit) {
        if (kLowerCodes[unit] >> 24 == 1) {
            codes[unit] = static_cast<std::uint8_t>(kLowerCodes[unit]);
        }
    }
    return codes;
}

// One more entry, zero, for every unit above, so that the look-up needs no branch.
constexpr std::array<std::uint8_t, kCodedUnits + 1> kSingleByteCodes = MakeSingleByteCodes();

// Unit i of the key at byte i of the prefix, or zero when some unit's code is longer; the
// key has 1 to 8 units. Past the key's end the last unit is read again and its code masked
// off, so that every length takes the same steps and no branch waits on it.
std::uint64_t SingleBytePrefix(const unsigned char* bytes, std::size_t units) {
    const std::size_t last = units - 1;
    std::uint64_t codes = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const char16_t unit = std::min(UnitAt(bytes, std::min(i, last)), kCodedUnits);
        codes |= static_cast<std::uint64_t>(kSingleByteCodes[unit]) << (56 - 8 * i);
    }
    // A zero byte among the codes: a longer code, in the key or repeated past it.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    if (((codes - kOnes) & ~codes & (kOnes << 7)) != 0) {
        return 0;
    }
    return codes & ~std::uint64_t{0} << (64 - 8 * units);
}

PrefixCode LowerCodeOf(char16_t unit) {
    if (unit < kCodedUnits) {
        const std::uint32_t code = kLowerCodes[unit];
        return {code & 0xFFFFFFu, static_cast<int>(code >> 24)};
    }
    return PrefixCodeOf(LowerUnit(unit));
}

}  // namespace

int KeyOrder::Compare(std::string_view a, std::string_view b) const {
    return utf16_ ? CompareUnits(a, b) : CompareBytes(a, b);
}

bool KeyOrder::EqualIgnoringCase(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) {
        return false;
    }
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    if (!utf16_) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (pa[i] != pb[i] && LowerByte(pa[i]) != LowerByte(pb[i])) {
                return false;
            }
        }
        return true;
    }
    for (std::size_t i = 0; i < a.size() / 2; ++i) {
        const char16_t ca = UnitAt(pa, i);
        const char16_t cb = UnitAt(pb, i);
        if (ca != cb && LowerUnit(ca) != LowerUnit(cb)) {
            return false;
        }
    }
    return true;
}

// Where the inline vector step gave nothing.
std::uint64_t KeyOrder::Utf16PrefixOf(std::string_view headword) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(headword.data());
    // No unit takes less than a byte, so eight units fill the prefix. Where each codes to
    // one byte, as nearly all letters of English and Russian do, unit i is byte i: one load
    // each and no chain from a size to the next place.
    const std::size_t units = std::min<std::size_t>(headword.size() / 2, 8);
    if (units == 0) {
        return 0;
    }
    if (const std::uint64_t single = SingleBytePrefix(bytes, units); single != 0) {
        return single;
    }
    // Else a code that runs past the prefix's end is cut, and those after it add nothing;
    // no branch on the codes' sizes, which would mispredict on most such keys.
    std::uint64_t prefix = 0;
    int filled = 0;
    for (std::size_t i = 0; i < units; ++i) {
        const PrefixCode code = LowerCodeOf(UnitAt(bytes, i));
        const std::uint64_t placed =
            (static_cast<std::uint64_t>(code.value) << (64 - 8 * code.size)) >>
            (8 * std::min(filled, 7));
        prefix |= filled < 8 ? placed : 0;
        filled += code.size;
    }
    return prefix;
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

}  // namespace vokabix
