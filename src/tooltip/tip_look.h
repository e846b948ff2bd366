#pragma once

#include "settings/settings.h"
#include "tooltip/tip_component.h"

namespace vokabix {

// Gives the tip the user's shape, direction, shadow, colour scheme and class sizes.
// A direction, shadow or scheme outside the known values makes no call, so the tip keeps
// what it had.
void ApplyTooltipLook(const Settings& settings, TipComponent& tip);

}  // namespace vokabix
