#include "tooltip/tip_look.h"

#include <cstdint>
#include <string>

namespace vokabix {
namespace {

constexpr std::array<TipDirectionLook, 4> kDirections{{
    {u"Вверх + Влево", kTipAboveLeft},
    {u"Вверх + Вправо", kTipAboveRight},
    {u"Вниз + Влево", kTipBelowLeft},
    {u"Вниз + Вправо", kTipBelowRight},
}};

// Gradient and a soft edge of 7 x 7 in every case.
constexpr std::array<TipShadowLook, 3> kShadows{{
    {u"Нет", 0, 50},
    {u"Светлая", 6, 25},
    {u"Темная", 6, 50},
}};
constexpr int kShadowSoftEdge = 7;

constexpr std::array<TipColorLook, 3> kColors{{
    {u"Стандартная", {0xE1FFFF, 0xE1FFFF, 0xE1FFFF}, 0x000000, kTipEffectPlain},
    {u"Серебристая", {0xFFFFFF, 0xFFF7F0, 0xD0C0C0}, 0xD0C0C0, kTipEffectCushion},
    {u"Золотая", {0x94FFFF, 0x84E7FF, 0x00CFFF}, 0x00CFFF, kTipEffectCushion},
}};
constexpr int kBorderSize = 1;
constexpr int kEffectGrain = 5;

template <typename Row>
const Row* Entry(std::span<const Row> table, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? &table[index] : nullptr;
}

// The size is written as an unsigned 32-bit number, as stored values outside the range
// the options sheet offers arrive unchanged.
std::u16string FontSizeDeclaration(std::uint32_t pixels) {
    const std::string digits = std::to_string(pixels);
    return u"font-size: " + std::u16string(digits.begin(), digits.end()) + u"px";
}

}  // namespace

std::span<const TipDirectionLook> TipDirectionLooks() {
    return kDirections;
}

std::span<const TipShadowLook> TipShadowLooks() {
    return kShadows;
}

std::span<const TipColorLook> TipColorLooks() {
    return kColors;
}

void ApplyTooltipLook(const Settings& settings, TipComponent& tip) {
    tip.SetTipShape(settings.ToolTipBalloon != 0);
    if (const TipDirectionLook* look = Entry(TipDirectionLooks(), settings.ToolTipDirection)) {
        tip.SetTipDirection(look->direction);
    }
    if (const TipShadowLook* shadow = Entry(TipShadowLooks(), settings.ToolTipShadow)) {
        tip.SetTipShadow(shadow->offset, shadow->offset, shadow->darknessPercent, true,
                         kShadowSoftEdge, kShadowSoftEdge);
    }
    if (const TipColorLook* scheme = Entry(TipColorLooks(), settings.ToolTipColors)) {
        tip.SetTipFill(scheme->fill[0], scheme->fill[1], scheme->fill[2]);
        tip.SetTipBorder(scheme->border, kBorderSize, kBorderSize);
        tip.SetTipEffect(scheme->effect, kEffectGrain);
    }
    const auto size = static_cast<std::uint32_t>(settings.ToolTipFontSize);
    tip.SetTipCssClass(u".word", FontSizeDeclaration(size + 2));
    tip.SetTipCssClass(u".value", FontSizeDeclaration(size));
    tip.SetTipCssClass(u".count", FontSizeDeclaration(settings.ToolTipFontSize > 15 ? 14 : 13));
}

}  // namespace vokabix
