#pragma once

#include "tooltip/keep_clear_band.h"

namespace vokabix {

// The picture of the cursor on screen now, whichever program set it; the system's cursor
// size with the point at its corner when it cannot be read.
CursorImage CurrentCursorImage();

}  // namespace vokabix
