/*
 * Computes the tip's background and shadow pixel by pixel in memory, without drawing calls.
 * Colours come in as TipColor with red in the low byte and leave through Pixel with red in the
 * high one. FillBackground blends a colour for each row and adds grain per pixel; DrawShadow
 * darkens what the image already holds, so the screen copy must be in place before it runs.
 */
#include "tooltip/tip_texture.h"

#include <algorithm>

namespace vokabix {
namespace {

int Red(TipColor color) {
    return color & 0xFF;
}
int Green(TipColor color) {
    return (color >> 8) & 0xFF;
}
int Blue(TipColor color) {
    return (color >> 16) & 0xFF;
}

std::uint32_t Pixel(int red, int green, int blue) {
    const auto channel = [](int value) {
        // Grain can push a channel below 0 or above 255; unclamped, it would spill into the
        // neighbouring channel's bits.
        return static_cast<std::uint32_t>(std::clamp(value, 0, 255));
    };
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

// Position t of range, in 1/65536.
int Mix(int from, int to, int t) {
    // At t 0 this is from and at 65536 exactly to. The difference may be negative, so a channel
    // can fall as well as rise.
    return from + static_cast<int>((static_cast<std::int64_t>(to - from) * t) >> 16);
}

TipColor MixColor(TipColor from, TipColor to, int t) {
    return static_cast<TipColor>(Mix(Red(from), Red(to), t) | Mix(Green(from), Green(to), t) << 8 |
                                 Mix(Blue(from), Blue(to), t) << 16);
}

TipColor CushionRow(const std::array<TipColor, 3>& colors, int y, int height) {
    // One row has no gradient, and height - 1 would be a division by zero.
    if (height <= 1) {
        return colors[0];
    }
    // Runs from 0 to 0x20000 over the height, two spans of 0x10000. With height 101, row 50 gives
    // 0x10000, the pure second colour, and row 100 gives 0x20000, the pure third. The 64-bit step
    // keeps y << 17 from overflowing in tall images.
    const int t = static_cast<int>((static_cast<std::int64_t>(y) << 17) / (height - 1));
    return t <= 0x10000 ? MixColor(colors[0], colors[1], t)
                        : MixColor(colors[1], colors[2], t - 0x10000);
}

// A fixed sequence, so that repainting the tip does not make it shimmer.
class Grain {
public:
    explicit Grain(int amount) : amount_(std::max(0, amount)) {}
    int Next() {
        if (amount_ == 0) {
            return 0;
        }
        state_ = state_ * 1103515245u + 12345u;
        // The upper bits are used because the low bits of such a generator repeat after a few
        // steps. An amount of 5 takes the remainder by 11, 0 to 10, and moves it to -5 to 5.
        return static_cast<int>((state_ >> 16) % (2 * amount_ + 1)) - amount_;
    }

private:
    int amount_;
    std::uint32_t state_ = 20261218u;
};

std::uint32_t Darken(std::uint32_t pixel, int percent) {
    const auto channel = [&](int shift) {
        const int value = (pixel >> shift) & 0xFF;
        // Integer division rounds down: 200 at 25 percent becomes 150.
        return static_cast<std::uint32_t>(value * (100 - percent) / 100) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// Fraction, in percent, of the full darkness at a pixel distance from the nearest edges.
int EdgeFade(int distanceX, int distanceY, const TipShadow& shadow) {
    const auto along = [](int distance, int soft) {
        // With a soft edge of 7, distance 0 gives 12, distance 3 gives 50 and distance 7 or more
        // gives 100. The two directions multiply, so a corner pixel gets 12 * 12 / 100 = 1.
        return soft <= 0 ? 100 : std::clamp((distance + 1) * 100 / (soft + 1), 0, 100);
    };
    return along(distanceX, shadow.softEdgeX) * along(distanceY, shadow.softEdgeY) / 100;
}

}  // namespace

std::uint32_t ToPixel(TipColor color) {
    return Pixel(Red(color), Green(color), Blue(color));
}

void FillBackground(const TipFill& fill, PixelImage image) {
    if (fill.effect != kTipEffectCushion) {
        std::fill(image.pixels.begin(), image.pixels.end(), ToPixel(fill.colors[0]));
        return;
    }
    // Made anew for each fill, so the sequence starts from the same seed and the pattern repeats.
    Grain grain(fill.grain);
    for (int y = 0; y < image.height; ++y) {
        const TipColor row = CushionRow(fill.colors, y, image.height);
        for (int x = 0; x < image.width; ++x) {
            // One shift serves all three channels, so the grain changes the brightness rather than
            // the hue.
            const int shift = grain.Next();
            image.pixels[static_cast<std::size_t>(y) * image.width + x] =
                Pixel(Red(row) + shift, Green(row) + shift, Blue(row) + shift);
        }
    }
}

void DrawShadow(const TipShadow& shadow, const TipFrame& frame, bool balloon, PixelImage image) {
    if (shadow.offsetX == 0 && shadow.offsetY == 0) {
        return;
    }
    const int percent = std::clamp(shadow.darknessPercent, 0, 100);
    // The outline's bounds, body and pointer band, moved by the offsets.
    const int left = shadow.offsetX;
    const int right = frame.body.right + shadow.offsetX;
    const int top = shadow.offsetY;
    const int bottom = std::max(frame.body.bottom, frame.pointer[0].y) + shadow.offsetY;
    const TipRect inner = InnerBody(frame);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // A pixel is in the shadow if moving it back by the offsets lands inside the outline.
            // Pixels the tip itself covers are left for the fill.
            if (Contains(inner, x, y) || InsideOutline(frame, balloon, x, y) ||
                !InsideOutline(frame, balloon, x - shadow.offsetX, y - shadow.offsetY)) {
                continue;
            }
            // right and bottom lie one past the last pixel, hence the - 1, which makes the
            // distance 0 on the last column just as on the first.
            const int fade = shadow.gradient ? EdgeFade(std::min(x - left, right - 1 - x),
                                                        std::min(y - top, bottom - 1 - y), shadow)
                                             : 100;
            std::uint32_t& pixel = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            // The two percentages multiply: a darkness of 50 with a fade of 12 darkens the pixel
            // by 6 percent.
            pixel = Darken(pixel, percent * fade / 100);
        }
    }
}

}  // namespace vokabix
