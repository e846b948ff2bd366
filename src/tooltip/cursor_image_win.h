#pragma once

#include <windows.h>

#include "tooltip/keep_clear_band.h"

namespace vokabix {

// The picture of the cursor on screen now, whichever program set it; the system's cursor
// size with the point at its corner when it cannot be read.
CursorImage CurrentCursorImage();

// CurrentCursorImage for a tip that asks on every show: the picture of a cursor is read
// once while the system keeps showing that cursor.
class CursorImageCache {
public:
    CursorImage Current();

private:
    HCURSOR cursor_ = nullptr;
    CursorImage image_;
};

}  // namespace vokabix
