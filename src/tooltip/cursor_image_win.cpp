#include "tooltip/cursor_image_win.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gdi_handles_win.h"
#include "tooltip/tip_picture_win.h"

namespace vokabix {
namespace {

// The bitmap's pixels as 32-bit values, top row first.
std::optional<std::vector<std::uint32_t>> PixelsOf(HBITMAP bitmap, int width, int height) {
    BITMAPINFO info = TopDownDibInfo(width, height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const WindowDc screen(nullptr);
    if (!screen || ::GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(height), pixels.data(),
                               &info, DIB_RGB_COLORS) != height) {
        return std::nullopt;
    }
    return pixels;
}

// Whether the cursor draws anything at (x, y): the AND mask keeps the screen where it is
// set, unless the XOR picture (below it in a monochrome mask, the colour bitmap otherwise)
// inverts it; a colour cursor with alpha shows only where alpha is not 0.
class CursorPixels {
public:
    CursorPixels(std::vector<std::uint32_t> mask, std::optional<std::vector<std::uint32_t>> color,
                 int width, int height)
        : mask_(std::move(mask)), color_(std::move(color)), width_(width), height_(height) {
        if (color_) {
            for (const std::uint32_t pixel : *color_) {
                hasAlpha_ = hasAlpha_ || (pixel >> 24) != 0;
            }
        }
    }

    bool Shows(int x, int y) const {
        const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
        if (color_) {
            return hasAlpha_ ? ((*color_)[at] >> 24) != 0 : (mask_[at] & 0xFFFFFF) == 0;
        }
        const bool keeps = (mask_[at] & 0xFFFFFF) != 0;
        const bool inverts =
            (mask_[at + static_cast<std::size_t>(height_) * width_] & 0xFFFFFF) != 0;
        return !keeps || inverts;
    }

private:
    std::vector<std::uint32_t> mask_;
    std::optional<std::vector<std::uint32_t>> color_;
    int width_;
    int height_;
    bool hasAlpha_ = false;
};

// The picture cut to the rows and columns it draws on, the hotspot moved with the cut.
CursorImage VisiblePart(const CursorPixels& pixels, const CursorImage& whole) {
    int left = whole.width;
    int top = whole.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (pixels.Shows(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return whole;
    }
    return {right - left + 1, bottom - top + 1, whole.hotspotX - left, whole.hotspotY - top};
}

CursorImage SystemCursorSize() {
    return {::GetSystemMetrics(SM_CXCURSOR), ::GetSystemMetrics(SM_CYCURSOR), 0, 0};
}

// The cursor shown now; none when the system cannot tell or shows none.
HCURSOR ShownCursor() {
    CURSORINFO info{};
    info.cbSize = sizeof(info);
    return ::GetCursorInfo(&info) ? info.hCursor : nullptr;
}

CursorImage ImageOf(HCURSOR cursor) {
    CursorImage image = SystemCursorSize();
    ICONINFO icon{};
    if (cursor == nullptr || !::GetIconInfo(cursor, &icon)) {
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
    image = {bitmap.bmWidth, color ? bitmap.bmHeight : bitmap.bmHeight / 2,
             static_cast<int>(icon.xHotspot), static_cast<int>(icon.yHotspot)};
    std::optional<std::vector<std::uint32_t>> maskPixels =
        PixelsOf(mask.get(), bitmap.bmWidth, bitmap.bmHeight);
    std::optional<std::vector<std::uint32_t>> colorPixels;
    if (color) {
        colorPixels = PixelsOf(color.get(), image.width, image.height);
    }
    if (!maskPixels || (color && !colorPixels)) {
        return image;
    }
    return VisiblePart(
        CursorPixels(std::move(*maskPixels), std::move(colorPixels), image.width, image.height),
        image);
}

}  // namespace

CursorImage CurrentCursorImage() {
    return ImageOf(ShownCursor());
}

CursorImage CursorImageCache::Current() {
    const HCURSOR cursor = ShownCursor();
    if (cursor == nullptr || cursor != cursor_) {
        image_ = ImageOf(cursor);
        cursor_ = cursor;
    }
    return image_;
}

}  // namespace vokabix
