#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi_handles_win.h"
#include "tooltip/gdi_font_metrics_win.h"
#include "tooltip/tip_frame.h"
#include "tooltip/tip_layout.h"
#include "tooltip/tip_texture.h"

namespace vokabix {

// The whole window drawn once per show: the screen that lay under it, the shadow on that,
// the filled outline with its border, and the laid-out markup.
class TipPicture {
public:
    // background holds the screen under the window, one pixel per window pixel.
    bool Compose(std::vector<std::uint32_t> background, const TipFrame& frame, const TipLook& look,
                 const TipLayout& layout, GdiFontMetrics& fonts);
    void Paint(HDC target) const;
    // Draws the study mark over the composed picture, at a window box.
    void AddStudyMark(const TipRect& box, TipColor color);
    // The outline and its shadow, in window coordinates.
    UniqueRegion Region() const;
    const std::vector<std::uint32_t>& Background() const { return background_; }
    // The target of the link drawn at the window point, or none.
    std::optional<std::u16string> LinkAt(POINT point) const;
    void Clear();

private:
    void DrawContent(HDC dc, const TipLayout& layout, GdiFontMetrics& fonts) const;

    UniqueBitmap bitmap_;
    int width_ = 0;
    int height_ = 0;
    TipFrame frame_;
    TipLook look_;
    std::vector<std::uint32_t> background_;
    std::vector<TextBox> links_;  // in window coordinates
};

UniqueRegion OutlineRegion(const TipFrame& frame, bool balloon);
// The outline and, moved by the shadow's offsets, its shadow: what the window shows.
UniqueRegion WindowRegion(const TipFrame& frame, bool balloon, const TipShadow& shadow);

// What decides the window's region: the same outline gives the same region.
struct TipOutline {
    TipRect body;
    std::array<TipPoint, 3> pointer{};
    bool balloon = false;
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;

    friend bool operator==(const TipOutline&, const TipOutline&) = default;
};
TipOutline OutlineOf(const TipFrame& frame, const TipLook& look);

// A 32-bit DIB section with rows from the top, as PixelImage lays pixels out; bits points
// at its pixels, or is null when it could not be made.
UniqueBitmap TopDownDib(int width, int height, std::uint32_t*& bits);
// The header of such a bitmap: 32 bits a pixel, the top row first.
BITMAPINFO TopDownDibInfo(int width, int height);

}  // namespace vokabix
