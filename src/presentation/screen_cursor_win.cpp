/*
 * Reads the cursor position from Windows and converts it to TipPoint.
 */
#include "presentation/screen_cursor_win.h"

#include <windows.h>

namespace vokabix {

TipPoint ScreenCursor::CursorPosition() {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

}  // namespace vokabix
