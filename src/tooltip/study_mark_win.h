#pragma once

#include <windows.h>

#include "tooltip/tip_component.h"

namespace vokabix {

// A plus in a box, in the colour of the tip's border, over what the tip shows there.
void DrawStudyMark(HDC dc, const TipRect& box, TipColor color);

}  // namespace vokabix
