/*
 * Checks the pixels that FillBackground and DrawShadow write into a bitmap in memory, without a
 * window. Image owns the pixels and lends them out through View, and the tests then read single
 * points or compare the whole buffer. Colours are given as TipColor with blue in the high byte,
 * pixels have red there, and ToPixel converts between the two. The shadow tests take their outline
 * from PlaceTip, so the points they read depend on the frame it returns.
 */
#include "tooltip/tip_texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace vokabix {
namespace {

class Image {
public:
    Image(int width, int height, std::uint32_t pixel = 0)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * height, pixel) {}
    // The view refers to this object's pixels, so drawing through it changes what At and Pixels
    // return. It must not outlive the Image.
    PixelImage View() { return {pixels_, width_, height_}; }
    std::uint32_t At(int x, int y) const {
        // Rows are stored one after another without padding. Neither coordinate is checked, so
        // callers have to stay within the size.
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

// Every channel within tolerance of the colour's.
bool Near(std::uint32_t pixel, TipColor color, int tolerance) {
    const std::uint32_t expected = ToPixel(color);
    for (int shift : {0, 8, 16}) {
        if (std::abs(Channel(pixel, shift) - Channel(expected, shift)) > tolerance) {
            return false;
        }
    }
    return true;
}

constexpr std::array<TipColor, 3> kGold{0x94FFFF, 0x84E7FF, 0x00CFFF};

TEST(ToPixel, TurnsBgrIntoRgb) {
    EXPECT_EQ(ToPixel(0x00CFFF), 0xFFCF00u);
    EXPECT_EQ(ToPixel(0xD0C0C0), 0xC0C0D0u);
}

// The fill asks for a grain of 5 as well, and the plain effect leaves it out: all 35 pixels are
// equal.
TEST(FillBackground, PlainIsTheFirstColourEverywhere) {
    Image image(7, 5);
    FillBackground({kGold, kTipEffectPlain, 5}, image.View());
    EXPECT_EQ(image.Pixels(), std::vector<std::uint32_t>(35, ToPixel(kGold[0])));
}

TEST(FillBackground, UnknownEffectIsPlain) {
    Image image(3, 3);
    FillBackground({kGold, 7, 5}, image.View());
    EXPECT_EQ(image.At(2, 2), ToPixel(kGold[0]));
}

// With 41 rows, row 20 is exactly the middle, so the three colours come out unmixed in rows 0, 20
// and 40. Row 10 lies halfway between the first two: 0x94 and 0x84 give 0x8C, 0xFF and 0xE7 give
// 0xF3. A grain of 0 keeps the values exact.
TEST(FillBackground, CushionRunsThroughTheThreeColoursTopToBottom) {
    Image image(20, 41);
    FillBackground({kGold, kTipEffectCushion, 0}, image.View());
    EXPECT_EQ(image.At(0, 0), ToPixel(kGold[0]));
    EXPECT_EQ(image.At(19, 20), ToPixel(kGold[1]));
    EXPECT_EQ(image.At(10, 40), ToPixel(kGold[2]));
    EXPECT_TRUE(Near(image.At(5, 10), 0x8CF3FF, 1));
}

// Three equal colours take the gradient out, so any difference from 0x808080 comes from the grain.
// Two separate images must match, or the background would flicker when painted again.
TEST(FillBackground, GrainVariesPixelsWithinItsAmountTheSameAtEveryPaint) {
    Image first(30, 1);
    Image second(30, 1);
    const TipFill fill{{0x808080, 0x808080, 0x808080}, kTipEffectCushion, 5};
    FillBackground(fill, first.View());
    FillBackground(fill, second.View());
    EXPECT_EQ(first.Pixels(), second.Pixels());
    bool varies = false;
    for (std::uint32_t pixel : first.Pixels()) {
        EXPECT_TRUE(Near(pixel, 0x808080, 5));
        varies = varies || pixel != ToPixel(0x808080);
    }
    EXPECT_TRUE(varies);
}

class DrawShadowTest : public testing::Test {
protected:
    // A 64 x 30 rectangle with room for a 6-pixel shadow.
    TipFrame frame_ = PlaceTip({0, 0}, kTipBelowRight, 50, 20,
                               {.shadowOffsetX = 6, .shadowOffsetY = 6}, {0, 0, 1000, 1000});
    Image image_{70, 36, 0xC8C8C8};
};

// The outline moved by 6, 6 covers x 6 to 69 and y 6 to 35. Points inside the tip itself stay
// untouched, as do (66, 3), above the moved outline, and (3, 33), left of it. At 50 percent 0xC8
// becomes 0x64.
TEST_F(DrawShadowTest, DarkensOnlyTheUncoveredMovedOutline) {
    DrawShadow({6, 6, 50, false, 7, 7}, frame_, false, image_.View());
    EXPECT_EQ(image_.At(30, 15), 0xC8C8C8u);
    EXPECT_EQ(image_.At(66, 20), 0x646464u);
    EXPECT_EQ(image_.At(30, 33), 0x646464u);
    EXPECT_EQ(image_.At(66, 3), 0xC8C8C8u);
    EXPECT_EQ(image_.At(3, 33), 0xC8C8C8u);
}

// x 64 is the first column beside the tip and 69 the last of the shadow. The outer one is lighter
// but still darker than the background. One channel is enough, as the image is grey.
TEST_F(DrawShadowTest, GradientFadesTowardsTheOuterEdge) {
    DrawShadow({6, 6, 50, true, 7, 7}, frame_, false, image_.View());
    const int outer = Channel(image_.At(69, 20), 0);
    const int inner = Channel(image_.At(64, 20), 0);
    EXPECT_GT(outer, inner);
    EXPECT_LT(outer, 0xC8);
}

TEST_F(DrawShadowTest, NoOffsetsNoShadow) {
    DrawShadow({0, 0, 50, true, 7, 7}, frame_, false, image_.View());
    EXPECT_EQ(image_.Pixels(), std::vector<std::uint32_t>(70 * 36, 0xC8C8C8));
}

// (69, 51) lies within the shadow's bounding box but outside its rounded corner, so it stays
// white. Half of 0xFF is rounded down to 0x7F.
TEST(DrawShadow, BalloonShadowFollowsTheRoundCorner) {
    const TipFrame frame =
        PlaceTip({16, 0}, kTipBelowRight, 50, 20,
                 {.balloon = true, .shadowOffsetX = 6, .shadowOffsetY = 6}, {0, 0, 1000, 1000});
    Image image(frame.window.Width(), frame.window.Height(), 0xFFFFFF);
    DrawShadow({6, 6, 50, false, 7, 7}, frame, true, image.View());
    EXPECT_EQ(image.At(69, 51), 0xFFFFFFu);
    EXPECT_EQ(image.At(66, 40), 0x7F7F7Fu);
}

}  // namespace
}  // namespace vokabix
