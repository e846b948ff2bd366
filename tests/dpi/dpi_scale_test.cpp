/*
 * Pins the conversions between pixels at 96 DPI and at another DPI: a table fixes the rounding, a
 * sweep checks the round trip, and two tests cover an unusable DPI and a large length.
 */
#include "dpi/dpi_scale.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

struct ScaleCase {
    int basePixels;
    int dpi;
    int pixels;
};

// Rounded to the nearest pixel, halves away from zero, as MulDiv does.
constexpr ScaleCase kScaleCases[] = {
    {168, 96, 168}, {168, 144, 252}, {5, 144, 8},   {1, 120, 1},  {3, 120, 4},
    {2, 144, 3},    {-5, 144, -8},   {0, 192, 0},   {7, 192, 14}, {100, 72, 75},
    {1, 48, 1},     {-1, 48, -1},    {33, 168, 58},
};

TEST(DpiScale, ScaleToDpi_RoundsLikeMulDiv) {
    for (const ScaleCase& c : kScaleCases) {
        EXPECT_EQ(ScaleToDpi(c.basePixels, c.dpi), c.pixels)
            << c.basePixels << " px at " << c.dpi << " DPI";
    }
}

TEST(DpiScale, ScaleToBaseDpi_UndoesTheScaleOfEveryLength) {
    // None is below 96, because shrinking merges lengths: at 48 DPI both 1 and 2 scale to 1, and
    // no inverse could tell them apart.
    for (int dpi : {96, 120, 144, 168, 192, 288}) {
        for (int length = -300; length <= 300; ++length) {
            ASSERT_EQ(ScaleToBaseDpi(ScaleToDpi(length, dpi), dpi), length)
                << length << " px at " << dpi << " DPI";
        }
    }
}

TEST(DpiScale, ScaleToBaseDpi_LeavesLengthsAloneWithoutADpi) {
    EXPECT_EQ(ScaleToBaseDpi(250, 0), 250);
    EXPECT_EQ(ScaleToBaseDpi(250, -96), 250);
}

TEST(DpiScale, ScaleToDpi_DoesNotOverflowOnLargeLengths) {
    // The product 20,000,000 * 288 is 5.76 billion, past a 32-bit int, though the quotient by 96
    // fits.
    EXPECT_EQ(ScaleToDpi(20'000'000, 288), 60'000'000);
}

}  // namespace
}  // namespace vokabix
