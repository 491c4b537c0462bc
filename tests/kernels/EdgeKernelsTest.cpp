/*
 * Compares the edge detector, the local chroma average and the reduction of colour fringes with
 * values worked out on the CPU or with a second run. The pictures are ramps, flat areas, noise and
 * one hard edge, chosen per test so that the expected result follows from simple arithmetic.
 */
#include <cmath>

#include "kernels/CAReductionKernel.h"
#include "kernels/EdgesDetector.h"
#include "kernels/SaturationAverage.h"
#include "support/Blurs.h"
#include "support/Luma.h"

namespace vorlane::test {
namespace {

TEST(EdgesDetector, MeasuresTheLumaGradientAcrossItsWidth) {
    // Green rises by 0.03 to the right and 0.04 downwards, 0.05 in all.
    const Picture slope = painted(15, 13, [](int x, int y) { return Pixel{0, 0.03f * x + 0.04f * y, 0, 1}; });
    for (const Format format : kFloatFormats) {
        // Green's luma weight times the slope is 0.03576, and the last two options multiply it by
        // 12, which gives 0.429, well below the cap of 1.
        EXPECT_NEAR(run(EdgesDetector(queue(), {1, 1, 3, 4}), slope, format).at(7, 6)[0], 0.7152f * 0.05f * 3 * 4,
                    4e-3f);
    }
    // Here 0.03576 * 2 * 100 is about 7.2, so the result is capped at 1.
    EXPECT_EQ(run(EdgesDetector(queue(), {1, 0, 2, 100}), slope).at(7, 6), (Pixel{1, 1, 1, 1}));

    const Texture smaller = blank(3, 2);
    EdgesDetector(queue(), {0.9f, 2, 3, 4}, upload(Picture(7, 5, {0.5f, 2, -1, 1})), smaller).process();
    EXPECT_TRUE(is_near(download(smaller), Picture(3, 2, {0, 0, 0, 0}), 0));
}

TEST(SaturationAverage, GivesTheMeanChromaWithThePixelsOwnLuma) {
    const Picture picture = noise(13, 7);
    Picture expected = picture;
    const std::vector<float> box(5, 0.2f);
    for (size_t c = 0; c < 3; ++c) expected = convolved(convolved(expected, c, box, true), c, box, false);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        // The luma weights add up to one, so adding one shift to three channels moves the luma by
        // exactly that shift and leaves the blurred chroma alone.
        const float shift = luma(picture.pixels[i]) - luma(expected.pixels[i]);
        for (size_t c = 0; c < 3; ++c) expected.pixels[i][c] += shift;
    }
    EXPECT_TRUE(is_near(run(SaturationAverage(queue(), 2), picture), expected, 2e-3f));
}

TEST(CAReductionKernel, StudiesAReducedFrameWhoseSidesAreAtLeastOne) {
    State state;
    state.input.ca_reduction.basic_size = 6;
    // The height drops to 6 and the width follows, rounded down: 16 * 6 / 9 = 10.67 gives 10. A
    // height of 5 is left alone, and 1 * 6 / 50 is raised to 1.
    for (const auto& [width, height, reduced_width, reduced_height] :
         {std::array{33, 18, 11, 6}, {16, 9, 10, 6}, {7, 5, 7, 5}, {1, 50, 1, 6}}) {
        const TextureDesc desc = CAReductionKernel(queue(), state, blank(width, height)).make_resample_desc();
        EXPECT_EQ(desc.width, static_cast<size_t>(reduced_width));
        EXPECT_EQ(desc.height, static_cast<size_t>(reduced_height));
    }
}

TEST(CAReductionKernel, WorksInPlace) {
    const Picture picture = painted(23, 7, [](int x, int) {
        return x < 10 ? Pixel{0, 0, 0, 1} : x < 12 ? Pixel{0.625f, 0.25f, 0.75f, 1} : Pixel{1, 1, 1, 1};
    });
    // Reduced, and of the frame's own size.
    for (const float basic_size : {4, 7}) {
        State state;
        state.input.ca_reduction.basic_size = basic_size;
        const Texture texture = upload(picture, Format::rgba16float);
        CAReductionKernel(queue(), state, texture, texture).process();
        // Blue starts at 0.75 in this column, so the bound proves that the fringe was reduced and
        // that the next check doesn't compare two untouched frames.
        EXPECT_LT(download(texture).at(10, 3)[2], 0.65f) << basic_size;
        EXPECT_TRUE(
            is_near(download(texture), run(CAReductionKernel(queue(), state), picture, Format::rgba16float), 0));
    }
}

}  // namespace
}  // namespace vorlane::test
