/*
 * Runs the resampling, pass and blend kernels on small pictures and compares what comes back with
 * weights worked out by hand, with a blend computed on the CPU, or with another kernel. Pictures
 * are uploaded, processed into a texture of the wanted size and downloaded again. Flat,
 * single-highlight and noise inputs each bring out a different rule: weights that sum to one,
 * light that is kept, and exact copies. The blend tests also change one kernel between runs, so a
 * setting must take effect on the next run.
 */
#include <algorithm>
#include <cmath>

#include "core/BlendKernel.h"
#include "core/ResampleKernel.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

constexpr ResampleKernel::Mode kModes[] = {ResampleKernel::bilinear, ResampleKernel::bicubic,
                                           ResampleKernel::box_average};

// Source and destination share the format, so a half-precision run rounds on both sides. The
// rvalue parameter makes callers pass a fresh kernel, which keeps state from leaking between
// cases.
Picture resized(Kernel&& kernel, const Picture& picture, int width, int height, Format format = Format::rgba32float) {
    const Texture destination = blank(width, height, format);
    kernel.process(upload(picture, format), destination);
    return download(destination);
}

// Alpha is 1 throughout, so a filter whose weights do not sum to one shows there even where the
// grey is 0.
Picture greys(const std::vector<float>& row) {
    return painted(static_cast<int>(row.size()), 1, [&](int x, int) { return Pixel{row[x], row[x], row[x], 1}; });
}

// The tolerance is 0: at equal sizes each filter must put its whole weight on one texel, bicubic
// included.
TEST(Resample, EqualSizesCopyExactly) {
    for (const Format format : kFloatFormats) {
        for (const Picture& picture : {noise(1, 1), noise(257, 3)}) {
            EXPECT_TRUE(is_near(run(PassKernel(queue()), picture, format), picture, 0));
            for (const auto mode : kModes) {
                EXPECT_TRUE(is_near(run(ResampleKernel(queue(), mode), picture, format), picture, 0));
            }
        }
    }
}

// Holds only if the weights sum to one at the borders too. The colour has a negative channel and
// one above 1, so clamping to the range 0 to 1 would show. The sizes shrink both sides, shrink one
// while enlarging the other (17x7 to 5x13), and the reverse.
TEST(Resample, AFlatPictureStaysFlat) {
    const Pixel colour{0.25f, -1.5f, 3, 0.5f};
    for (const Format format : kFloatFormats) {
        for (const auto mode : kModes) {
            for (const auto& [width, height] : {std::pair{1, 1}, {5, 13}, {257, 3}}) {
                EXPECT_TRUE(
                    is_near(resized(ResampleKernel(queue(), mode), Picture(17, 7, colour), width, height, format),
                            Picture(width, height, colour), 1e-5f));
            }
        }
    }
}

TEST(Resample, EachFilterHasItsWeights) {
    struct Case {
        ResampleKernel::Mode mode;
        std::vector<float> source, expected;
    };
    // Pixel centres lie at halves, and texels past a border repeat the border. Two texels enlarged
    // to four are sampled at -0.25, 0.25, 0.75 and 1.25, which gives 0, 0.25, 0.75 and 1. When
    // shrinking, the bilinear tent widens with the scale: from six to three, the 8 is 1.5 texels
    // from the first output centre and weighs (1 - 1.5/2)/2 = 1/8, hence 1. The box weighs by
    // covered length: (3 + 6/2)/1.5 = 4.
    const Case cases[] = {
        {ResampleKernel::bilinear, {0, 1}, {0, 0.25f, 0.75f, 1}},
        {ResampleKernel::bilinear, {0, 0, 8, 0, 0, 0}, {1, 3, 0}},
        {ResampleKernel::box_average, {3, 6, 12}, {4, 10}},
        {ResampleKernel::box_average, {2, 5}, {2, 3.5f, 5}},
        // Catmull-Rom at distances of 1.75, 1.25, 0.75 and 0.25, in 128ths.
        {ResampleKernel::bicubic, {0, 0, 128, 0, 0}, {0, -3, -9, 29, 111, 111, 29, -9, -3, 0}},
    };
    // Makes the row a column, so the same expected numbers test the vertical direction.
    const auto turned = [](const Picture& row) {
        return painted(1, row.width, [&](int, int y) { return row.at(y, 0); });
    };
    for (const auto& [mode, source, expected] : cases) {
        const int length = static_cast<int>(expected.size());
        for (const Format format : kFloatFormats) {
            EXPECT_TRUE(is_near(resized(ResampleKernel(queue(), mode), greys(source), length, 1, format),
                                greys(expected), 1e-4f));
            EXPECT_TRUE(is_near(resized(ResampleKernel(queue(), mode), turned(greys(source)), 1, length, format),
                                turned(greys(expected)), 1e-4f));
        }
    }
}

// Each output pixel stands for five texels, so a highlight of 5 must add up to 5/5 = 1 over the
// row. Positions 10 to 14 are the five places under output pixel 2. At 10 the widened bilinear
// tent gives that pixel 0.6 and its left neighbour 0.4; a tent that was not widened would miss
// some positions and make the highlight flicker as it moves.
TEST(Resample, AMovingHighlightKeepsItsLightWhenShrunk) {
    for (const auto mode : {ResampleKernel::bilinear, ResampleKernel::box_average}) {
        for (int position = 10; position < 15; ++position) {
            std::vector<float> row(30);
            row[position] = 5;
            float light = 0;
            for (const Pixel& pixel : resized(ResampleKernel(queue(), mode), greys(row), 6, 1).pixels)
                light += pixel[0];
            EXPECT_NEAR(light, 1, 1e-5) << "mode " << mode << " at " << position;
        }
    }
}

// No mode is given, so this also fixes bilinear as the default. Both sides grow, since only
// shrinking widens the tent and would make the two kernels differ.
TEST(Resample, EnlargingBilinearlyIsWhatThePassDoes) {
    const Picture picture = noise(14, 3);
    for (const int width : {15, 20, 21, 22, 28, 61}) {
        EXPECT_TRUE(is_near(resized(ResampleKernel(queue()), picture, width, 7),
                            resized(PassKernel(queue()), picture, width, 7), 1e-5f))
            << width;
    }
}

TEST(PassKernel, InterpolatesBetweenSizesAndCopiesVolumes) {
    EXPECT_TRUE(is_near(resized(PassKernel(queue()), greys({0, 1}), 4, 1), greys({0, 0.25f, 0.75f, 1}), 1e-6f));

    // The volume's 3 x 5 x 9 texels lie in a flat picture of 15 x 9, one slice to a row, so noise
    // and is_near serve for it too.
    const Picture texels = noise(3 * 5, 9);
    const TextureDesc desc = TextureDesc::of_size(3, 5, 9);
    const Texture copy = desc.make(queue());
    // Here the textures are given at construction, and process runs without arguments.
    PassKernel(queue(), desc.make(queue(), texels.pixels[0].data()), copy).process();
    Picture copied(3 * 5, 9);
    // An error converts to true, so false means success.
    ASSERT_FALSE(copy->get_contents(copied.pixels.data(), copy->get_length()));
    EXPECT_TRUE(is_near(copied, texels, 0));
}

TEST(BlendKernel, MixesByOpacityAndMask) {
    for (const Format format : kFloatFormats) {
        for (const auto& [width, height] : {std::pair{1, 1}, {257, 3}}) {
            const Picture source = noise(width, height, 1), overlay = noise(width, height, 2);
            const auto mixed = [&](const Picture& mask) {
                Picture result = source;
                for (size_t i = 0; i < result.pixels.size(); ++i) {
                    for (size_t c = 0; c < 4; ++c) {
                        result.pixels[i][c] =
                            std::lerp(source.pixels[i][c], overlay.pixels[i][c], 0.6f * mask.pixels[i][c]);
                    }
                }
                return result;
            };
            const Picture mask = noise(width, height, 3);
            // Overlay and mask have the size of the source, so the bicubic setting must not alter
            // them.
            BlendKernel blend(queue(), upload(overlay, format), upload(mask, format), 0.6f, BlendKernel::normal,
                              ResampleKernel::bicubic);
            EXPECT_TRUE(is_near(run(blend, source, format), mixed(mask), precision_of(format)));
            // Without a mask the same kernel must blend as if the mask were 1 everywhere, and must
            // not go on using the previous one.
            blend.set_mask(nullptr);
            EXPECT_TRUE(
                is_near(run(blend, source, format), mixed(Picture(width, height, {1, 1, 1, 1})), precision_of(format)));
        }
    }
}

// At opacity 1 and without a mask the result is the scaled overlay alone, so its pixels show the
// filter directly. Going from two texels to four, each box covers half a texel and lies within
// one, hence 0, 0, 1, 1 where bilinear gave a ramp.
TEST(BlendKernel, ScalesTheOverlayAndRefusesToRunWithoutOne) {
    BlendKernel blend(queue(), 1.0f, BlendKernel::normal, ResampleKernel::bilinear);
    EXPECT_THROW(run(blend, Picture(4, 1)), std::runtime_error);
    blend.set_overlay(upload(greys({0, 1})));
    EXPECT_TRUE(is_near(run(blend, Picture(4, 1)), greys({0, 0.25f, 0.75f, 1}), 1e-6f));
    blend.set_interpolation(ResampleKernel::box_average);
    EXPECT_TRUE(is_near(run(blend, Picture(4, 1)), greys({0, 0, 1, 1}), 1e-6f));
}

}  // namespace
}  // namespace vorlane::test
