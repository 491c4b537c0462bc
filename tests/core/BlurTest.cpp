#include <algorithm>
#include <cmath>
#include <limits>

#include "core/FastBlur.h"
#include "core/GaussianBlur.h"
#include "support/Blurs.h"

namespace vorlane::test {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The fast blur's sigma for a radius of 1.
constexpr float kFastSigma = 0.4714045f;

/// Blocks and a small highlight in the middle of a flat ground, different in each channel.
Picture blocks(int width, int height) {
    return painted(width, height, [&](int x, int y) {
        const int dx = x - width / 2, dy = y - height / 2;
        const bool highlight = std::abs(dx - 3) < 3 && std::abs(dy + 2) < 3;
        const bool block = std::abs(dx) < 20 && std::abs(dy) < 13;
        return Pixel{highlight ? 4.0f : 0.25f, block ? 1.0f : 0.0f, block && dx > 0 ? -0.5f : 0.5f, block ? 0.5f : 1};
    });
}

void expect_same_mean(const Picture& actual, const Picture& expected) {
    for (size_t channel = 0; channel < 4; ++channel) {
        double difference = 0;
        for (size_t i = 0; i < actual.pixels.size(); ++i) {
            difference += actual.pixels[i][channel] - expected.pixels[i][channel];
        }
        EXPECT_NEAR(difference / static_cast<double>(actual.pixels.size()), 0, 2e-4) << "channel " << channel;
    }
}

TEST(LargeBlur, TheGaussianBlurIsAGaussianOnBothSidesOfEachChangeOfScale) {
    const Picture picture = blocks(301, 243);
    for (const Format format : kFloatFormats) {
        for (const float radius : {1.0f, 6.0f, 17.0f, 17.5f, 34.0f, 34.5f, 68.0f, 68.5f}) {
            SCOPED_TRACE(radius);
            const Picture blurred = run(GaussianBlur(queue(), {radius, radius, radius, radius}), picture, format);
            // The weights end a little beyond two sigmas, which narrows the blur and raises its peak.
            const float sigma = radius / 2;
            EXPECT_TRUE(is_near(blurred, gaussian_of(picture, {sigma, sigma, sigma, sigma}), 0.04f));
            expect_same_mean(blurred, picture);
        }
    }
}

TEST(LargeBlur, TheFastBlurIsAGaussianOnBothSidesOfEachChangeOfScale) {
    const Picture picture = blocks(301, 243);
    for (const Format format : kFloatFormats) {
        for (const float radius : {1.0f, 6.0f, 24.0f, 24.1f, 48.0f, 48.2f, 96.0f, 96.3f}) {
            SCOPED_TRACE(radius);
            const Picture blurred = run(FastBlur(queue(), nullptr, nullptr, radius), picture, format);
            const float sigma = radius * kFastSigma;
            EXPECT_TRUE(is_near(blurred, gaussian_of(picture, {sigma, sigma, sigma, sigma}), 0.012f));
            expect_same_mean(blurred, picture);
        }
    }
}

TEST(Blur, AFlatFrameStaysFlatAtEveryRadiusAndSize) {
    const Pixel colour{0.25f, -0.5f, 1.5f, 0.75f};
    for (const Picture& flat : {Picture(1, 1, colour), Picture(37, 5, colour)}) {
        for (const float radius : {1e-45f, 2.0f, 25.0f, 60.0f, 3e38f}) {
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
