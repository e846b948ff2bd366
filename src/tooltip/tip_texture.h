#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "tooltip/tip_component.h"
#include "tooltip/tip_frame.h"

namespace vokabix {

// Pixels are 0x00RRGGBB in rows from the top, as a top-down 32-bit DIB section holds them;
// pixels.size() is width * height.
struct PixelImage {
    std::span<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

struct TipFill {
    std::array<TipColor, 3> colors{};
    int effect = kTipEffectPlain;
    int grain = 0;
};

struct TipShadow {
    int offsetX = 0;
    int offsetY = 0;
    int darknessPercent = 0;
    bool gradient = false;
    int softEdgeX = 0;
    int softEdgeY = 0;
};

struct TipLook {
    bool balloon = false;
    TipFill fill;
    TipShadow shadow;
    TipColor borderColor = 0;
    int borderWidth = 1;
    int borderHeight = 1;
};

std::uint32_t ToPixel(TipColor color);

// The plain first colour, or for the cushion the first colour at the top through the second
// in the middle to the third at the bottom, each pixel lighter or darker by up to grain.
// The grain is the same at every paint.
void FillBackground(const TipFill& fill, PixelImage image);

// Darkens what lies under the shadow: the outline moved by the offsets, where the outline
// itself does not cover it. With the gradient the darkness fades out over the soft edge.
void DrawShadow(const TipShadow& shadow, const TipFrame& frame, bool balloon, PixelImage image);

}  // namespace vokabix
