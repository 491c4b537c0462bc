#include <algorithm>
#include <cmath>
#include <limits>

#include "core/FastBlur.h"
#include "core/GaussianBlur.h"
#include "core/ResampleKernel.h"
#include "support/Blurs.h"

namespace vorlane::test {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Blocks and a small highlight in the middle of a flat ground, different in each channel.
Picture blocks(int width, int height) {
    return painted(width, height, [&](int x, int y) {
        const int dx = x - width / 2, dy = y - height / 2;
        const bool highlight = std::abs(dx - 3) < 3 && std::abs(dy + 2) < 3;
        const bool block = std::abs(dx) < 20 && std::abs(dy) < 13;
        return Pixel{highlight ? 4.0f : 0.25f, block ? 1.0f : 0.0f, block && dx > 0 ? -0.5f : 0.5f, block ? 0.5f : 1};
    });
}

void expect_same_mean(const Picture& actual, const Picture& expected, double tolerance = 2e-4) {
    for (size_t channel = 0; channel < 4; ++channel) {
        double difference = 0;
        for (size_t i = 0; i < actual.pixels.size(); ++i) {
            difference += actual.pixels[i][channel] - expected.pixels[i][channel];
        }
        EXPECT_NEAR(difference / static_cast<double>(actual.pixels.size()), 0, tolerance) << "channel " << channel;
    }
}

TEST(LargeBlur, TheGaussianBlurIsAGaussianOnBothSidesOfEachChangeOfScale) {
    const Picture picture = blocks(261, 243);
    for (const float radius : {1.0f, 6.0f, 17.0f, 17.5f, 34.0f, 34.5f, 68.0f, 68.5f}) {
        SCOPED_TRACE(radius);
        const Picture expected = gaussian_of(picture, radius / 2);
        for (const Format format : kFloatFormats) {
            const Picture blurred = run(GaussianBlur(queue(), {radius, radius, radius, radius}), picture, format);
            // The weights end a little beyond two sigmas, which narrows the blur and raises its peak.
            EXPECT_TRUE(is_near(blurred, expected, 0.04f));
            expect_same_mean(blurred, picture);
        }
    }
}

TEST(LargeBlur, TheFastBlurIsAGaussianOnBothSidesOfEachChangeOfScale) {
    const Picture picture = blocks(261, 243);
    for (const float radius : {1.0f, 6.0f, 24.0f, 24.1f, 48.0f, 48.2f, 96.0f, 96.3f}) {
        SCOPED_TRACE(radius);
        const Picture expected = gaussian_of(picture, radius * kFastSigma);
        // The pass that halves an odd frame samples at points rather than over areas, so the highlight and the edges
        // of the blocks alias: its result is pinned below.
        const bool halved = FastBlur(queue(), nullptr, nullptr, radius).get_options().downscale == 2;
        for (const Format format : kFloatFormats) {
            const Picture blurred = run(FastBlur(queue(), nullptr, nullptr, radius), picture, format);
            EXPECT_TRUE(is_near(blurred, expected, halved ? 0.06f : 0.012f));
            expect_same_mean(blurred, picture, halved ? 1.2e-3 : 2e-4);
        }
    }
}

/// The colours under the magic kernel of radius 2, which at 0, 0.5 and 1 is 3/4, 1/2 and 1/8.
Picture softened(Picture picture) {
    const std::vector<float> weights{0.0625f, 0.25f, 0.375f, 0.25f, 0.0625f};
    for (size_t channel = 0; channel < 3; ++channel) {
        picture = convolved(convolved(picture, channel, weights, true), channel, weights, false);
    }
    return picture;
}

TEST(Blur, WorksInPlaceAndClampsAtTheEdges) {
    const Picture picture = noise(43, 9);
    const auto in_place = [&](Kernel&& kernel) {
        const Texture texture = upload(picture);
        kernel.process(texture, texture);
        return download(texture);
    };
    EXPECT_TRUE(
        is_near(in_place(FastBlur(queue(), nullptr, nullptr, 2.8f)), gaussian_of(picture, 2.8f * kFastSigma), 4e-3f));
    EXPECT_TRUE(
        is_near(in_place(GaussianBlur(queue(), {2.2f, 0, 1, 0})), gaussian_of(picture, {1.1f, 0, 0.5f, 0}), 1e-4f));
    EXPECT_TRUE(is_near(in_place(OpticalResolution(queue(), 2.0f)), softened(picture), 1e-5f));
}

// Sizes that no threadgroup divides, nor a run of texels that one thread does.
TEST(Blur, AgreesWithTheDirectFiltersAtOddSizesInBothFormats) {
    for (const Format format : kFloatFormats) {
        const float tolerance = std::max(precision_of(format), 1e-4f);
        for (const Picture& picture : {noise(1, 1), noise(257, 3), noise(3, 257)}) {
            SCOPED_TRACE(picture.width);
            EXPECT_TRUE(is_near(run(GaussianBlur(queue(), {2.2f, 0, 1, 0}), picture, format),
                                gaussian_of(picture, {1.1f, 0, 0.5f, 0}), tolerance));
            EXPECT_TRUE(is_near(run(FastBlur(queue(), nullptr, nullptr, 2.8f), picture, format),
                                gaussian_of(picture, 2.8f * kFastSigma), 4e-3f));
            EXPECT_TRUE(is_near(run(OpticalResolution(queue(), 2.0f), picture, format), softened(picture), tolerance));
        }
    }
}

TEST(GaussianBlur, ChannelsThatAreNotBlurredArriveUnchanged) {
    const Picture picture = noise(7, 5);
    // Blue's plane is an eighth of the frame, which rounds down to nothing.
    EXPECT_TRUE(
        is_near(run(GaussianBlur(queue(), {0, 1, 100, 0}), picture), gaussian_of(picture, {0, 0.5f, 0, 0}), 1e-5f));
    EXPECT_TRUE(is_near(run(GaussianBlur(queue(), 100.0f), picture), picture, 0));
}

TEST(GaussianBlur, RadiusAndAccuracySetTheTapsAndTheScale) {
    struct Case {
        float radius, accuracy;
        size_t taps;
        float scale;
    };
    const Case cases[] = {{1, 0.001f, 7, 1},         {10, 0.001f, 23, 1}, {40, 0.001f, 23, 0.25f}, {17, 0.001f, 39, 1},
                          {17.5f, 0.001f, 23, 0.5f}, {10, 1e-8f, 33, 1},  {10, 0, 23, 1},          {10, 2, 23, 1}};
    GaussianBlur blur(queue());
    for (const auto& [radius, accuracy, taps, scale] : cases) {
        blur.set_accuracy(accuracy);
        blur.set_radius(radius);
        std::vector<float> weights;
        EXPECT_EQ(blur.get_options().vertical(1, weights, blur.get_options().user_data), scale) << radius;
        EXPECT_EQ(weights.size(), taps) << radius << " to " << accuracy;
    }
    blur.set_accuracy(0.01f);
    EXPECT_EQ(blur.get_radius(), ChannelRadii(10, 10, 10, 0));
    EXPECT_THROW(blur.set_user_data(DeresolutionOptions{}), std::bad_any_cast);
}

TEST(FastBlur, NoPassHasMoreThanSeventeenTaps) {
    FastBlur blur(queue());
    for (const auto& [radius, taps, downscale] :
         {std::tuple{1.0f, 1, 1.0f}, {10, 8, 1}, {24, 17, 1}, {60, 11, 4}, {60, 11, 4}, {24.05f, 9, 2}}) {
        blur.set_radius(radius);
        EXPECT_EQ(blur.get_options().taps, taps) << radius;
        EXPECT_EQ(blur.get_options().downscale, downscale) << radius;
    }
}

// Between a half and a full size of odd sides, a bilinear pass and an average over the area differ, and so do the
// blurs. The expected frame is made of the generic pass, the blur at the reduced size and a bilinear resample.
TEST(FastBlur, HalvesByAPassAndDoublesBilinearly) {
    const Picture picture = noise(21, 15);
    FastBlur blur(queue(), nullptr, nullptr, 30);
    ASSERT_EQ(blur.get_options().downscale, 2);

    const Texture half = blank(10, 7, Format::rgba16float), expected = blank(21, 15);
    PassKernel(queue(), upload(picture), half).process();
    FastBlur::Options at_that_size = blur.get_options();
    at_that_size.downscale = 1;
    blur.fast_process(half, half, at_that_size);
    ResampleKernel(queue(), half, expected, ResampleKernel::bilinear).process();
    EXPECT_TRUE(is_near(run(blur, picture), download(expected), 0));
}

TEST(LargeBlur, AFlatFrameStaysFlatAtEveryRadiusAndSize) {
    const Pixel colour{0.25f, -0.5f, 1.5f, 0.75f};
    for (const Picture& flat : {Picture(1, 1, colour), Picture(37, 5, colour)}) {
        // Each change of scale of either blur lies between two of these.
        for (const float radius : {1e-45f, 2.0f, 17.0f, 17.5f, 24.0f, 24.1f, 48.2f, 68.5f, 96.3f, 3e38f}) {
            SCOPED_TRACE(radius);
            EXPECT_TRUE(is_near(run(GaussianBlur(queue(), radius), flat), flat, 1e-5f));
            EXPECT_TRUE(is_near(run(FastBlur(queue(), nullptr, nullptr, radius), flat), flat, 1e-5f));
        }
        EXPECT_TRUE(is_near(run(OpticalResolution(queue(), 2.5f), flat), flat, 1e-5f));
    }
}

TEST(Blur, ARadiusThatIsNotPositiveAndFiniteCopies) {
    const Picture picture = noise(7, 5);
    for (const float radius : {0.0f, -3.0f, kInfinity, std::nanf("")}) {
        EXPECT_TRUE(is_near(run(GaussianBlur(queue(), radius), picture), picture, 0));
        EXPECT_TRUE(is_near(run(OpticalResolution(queue(), radius), picture), picture, 0));
        EXPECT_TRUE(is_near(run(FastBlur(queue(), nullptr, nullptr, radius), picture), picture, 0));
    }
}

}  // namespace
}  // namespace vorlane::test
