/*
 * Compares the GPU's dilation and erosion with a plain search of every neighbourhood on the CPU.
 * extremes is that reference, and because only values are picked, never mixed, the results must
 * agree exactly.
 */
#include <algorithm>

#include "core/MorphKernel.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

Picture extremes(const Picture& picture, int radius, bool greatest) {
    return painted(picture.width, picture.height, [&](int x, int y) {
        Pixel result = picture.at(x, y);
        // The window is cut off at the borders, so pixels outside the picture have no say.
        for (int row = std::max(y - radius, 0); row <= std::min(y + radius, picture.height - 1); ++row) {
            for (int column = std::max(x - radius, 0); column <= std::min(x + radius, picture.width - 1); ++column) {
                for (size_t c = 0; c < 4; ++c) {
                    const float value = picture.at(column, row)[c];
                    result[c] = greatest ? std::max(result[c], value) : std::min(result[c], value);
                }
            }
        }
        return result;
    });
}

TEST(MorphKernel, TakesTheExtremesOfEachChannelOverASquare) {
    for (const Format format : kFloatFormats) {
        // At radius 2 the window is 5 wide, more than the 3 rows of the second picture and all of
        // the first.
        for (const Picture& picture : {noise(1, 1), noise(257, 3), noise(19, 7)}) {
            for (const int radius : {0, 2}) {
                EXPECT_TRUE(
                    is_near(run(DilateKernel(queue(), radius), picture, format), extremes(picture, radius, true), 0));
                EXPECT_TRUE(
                    is_near(run(ErodeKernel(queue(), radius), picture, format), extremes(picture, radius, false), 0));
            }
        }
    }
}

TEST(MorphKernel, IterationsBuildOnEachOtherInPlaceToo) {
    const Picture picture = noise(19, 7);
    DilateKernel dilate(queue(), 1, 0);
    // No iterations leave a blank result, not a copy of the source.
    EXPECT_TRUE(is_near(run(dilate, picture), download(blank(19, 7)), 0));

    dilate.set_iterations(2);
    // Two rounds of radius 1 reach as far as one of radius 2, as a 3x3 square of 3x3 squares
    // covers 5x5.
    EXPECT_TRUE(is_near(run(dilate, picture), extremes(picture, 2, true), 0));
    const Texture texture = upload(picture);
    dilate.process(texture, texture);
    EXPECT_TRUE(is_near(download(texture), extremes(picture, 2, true), 0));
}

}  // namespace
}  // namespace vorlane::test
