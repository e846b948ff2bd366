/*
 * Turns the tooltip settings, which hold small numbers, into calls on the tip. ToolTipDirection,
 * ToolTipShadow and ToolTipColors are positions in the tables below, and Entry checks each before
 * it is used. The shape and the three class sizes have no such check and are set on every call, so
 * a bad index leaves one aspect of the tip alone without stopping the others.
 */
#include "tooltip/tip_look.h"

#include <array>
#include <cstdint>
#include <string>

namespace vokabix {
namespace {

// The position is the stored value: 0 is above left and 3 is below right. Reordering the entries
// would change what existing settings mean.
constexpr std::array<int, 4> kDirections{kTipAboveLeft, kTipAboveRight, kTipBelowLeft,
                                         kTipBelowRight};

struct Shadow {
    int offset;
    int darknessPercent;
};

// Gradient and a soft edge of 7 x 7 in every case.
constexpr std::array<Shadow, 3> kShadows{{{0, 50}, {6, 25}, {6, 50}}};
constexpr int kShadowSoftEdge = 7;

struct ColorScheme {
    std::array<TipColor, 3> fill;
    TipColor border;
    int effect;
};

constexpr std::array<ColorScheme, 3> kColorSchemes{{
    {{0xE1FFFF, 0xE1FFFF, 0xE1FFFF}, 0x000000, kTipEffectPlain},
    {{0xFFFFFF, 0xFFF7F0, 0xD0C0C0}, 0xD0C0C0, kTipEffectCushion},
    {{0x94FFFF, 0x84E7FF, 0x00CFFF}, 0x00CFFF, kTipEffectCushion},
}};
constexpr int kBorderSize = 1;
constexpr int kEffectGrain = 5;

template <typename Table>
const typename Table::value_type* Entry(const Table& table, std::int32_t index) {
    // A negative index is ruled out before the cast to std::size_t, which would turn it into a
    // huge value. Null tells the caller to skip the setting.
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? &table[index] : nullptr;
}

// The size is written as an unsigned 32-bit number, as stored values outside the range
// the options sheet offers arrive unchanged.
std::u16string FontSizeDeclaration(std::uint32_t pixels) {
    const std::string digits = std::to_string(pixels);
    return u"font-size: " + std::u16string(digits.begin(), digits.end()) + u"px";
}

}  // namespace

void ApplyTooltipLook(const Settings& settings, TipComponent& tip) {
    tip.SetTipShape(settings.ToolTipBalloon != 0);
    if (const int* direction = Entry(kDirections, settings.ToolTipDirection)) {
        tip.SetTipDirection(*direction);
    }
    if (const Shadow* shadow = Entry(kShadows, settings.ToolTipShadow)) {
        tip.SetTipShadow(shadow->offset, shadow->offset, shadow->darknessPercent, true,
                         kShadowSoftEdge, kShadowSoftEdge);
    }
    if (const ColorScheme* scheme = Entry(kColorSchemes, settings.ToolTipColors)) {
        tip.SetTipFill(scheme->fill[0], scheme->fill[1], scheme->fill[2]);
        tip.SetTipBorder(scheme->border, kBorderSize, kBorderSize);
        tip.SetTipEffect(scheme->effect, kEffectGrain);
    }
    const auto size = static_cast<std::uint32_t>(settings.ToolTipFontSize);
    // A stored 16 gives 18px for .word, 16px for .value and 14px for .count; a stored 15 gives
    // 17px, 15px and 13px.
    tip.SetTipCssClass(u".word", FontSizeDeclaration(size + 2));
    tip.SetTipCssClass(u".value", FontSizeDeclaration(size));
    tip.SetTipCssClass(u".count", FontSizeDeclaration(settings.ToolTipFontSize > 15 ? 14 : 13));
}

}  // namespace vokabix
