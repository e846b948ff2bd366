#pragma once

#include <array>
#include <span>
#include <string_view>

#include "settings/settings.h"
#include "tooltip/tip_component.h"

namespace vokabix {

// The looks the user chooses from, one row each: the options sheet lists the labels in
// this order and the settings store the row's index.
struct TipDirectionLook {
    std::u16string_view label;
    int direction;
};

struct TipShadowLook {
    std::u16string_view label;
    int offset;
    int darknessPercent;
};

struct TipColorLook {
    std::u16string_view label;
    std::array<TipColor, 3> fill;
    TipColor border;
    int effect;
};

std::span<const TipDirectionLook> TipDirectionLooks();
std::span<const TipShadowLook> TipShadowLooks();
std::span<const TipColorLook> TipColorLooks();

// Gives the tip the user's shape, direction, shadow, colour scheme and class sizes.
// A direction, shadow or scheme outside the known values makes no call, so the tip keeps
// what it had.
void ApplyTooltipLook(const Settings& settings, TipComponent& tip);

}  // namespace vokabix
