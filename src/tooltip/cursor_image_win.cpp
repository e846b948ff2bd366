#include "tooltip/cursor_image_win.h"

#include <windows.h>

#include "platform/gdi_handles.h"

namespace vokabix {

CursorImage CurrentCursorImage() {
    CursorImage image{::GetSystemMetrics(SM_CXCURSOR), ::GetSystemMetrics(SM_CYCURSOR), 0, 0};
    CURSORINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetCursorInfo(&info) || info.hCursor == nullptr) {
        return image;
    }
    ICONINFO icon{};
    if (!::GetIconInfo(info.hCursor, &icon)) {
        return image;
    }
    // GetIconInfo hands the caller copies of both bitmaps.
    const UniqueBitmap mask(icon.hbmMask);
    const UniqueBitmap color(icon.hbmColor);
    BITMAP bitmap{};
    if (::GetObjectW(mask.get(), sizeof(bitmap), &bitmap) == 0) {
        return image;
    }
    // A monochrome cursor's mask holds the AND and the XOR picture one above the other.
    image.width = bitmap.bmWidth;
    image.height = color ? bitmap.bmHeight : bitmap.bmHeight / 2;
    image.hotspotX = static_cast<int>(icon.xHotspot);
    image.hotspotY = static_cast<int>(icon.yHotspot);
    return image;
}

}  // namespace vokabix
