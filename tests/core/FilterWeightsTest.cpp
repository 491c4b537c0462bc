/*
 * Checks the generators of blur and resampling weights against values worked out by hand. The
 * Gaussian and magic kernels replace what their output held, while the boxes are appended to it.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/FilterWeights.h"

namespace vorlane::math {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

TEST(FilterWeights, TheCentredGaussianHasItsExtraTapOnTheLeft) {
    std::vector<float> weights{7};
    make_gaussian_kernel(weights, 3, 1);
    EXPECT_THAT(weights, Pointwise(FloatNear(1e-5f), {0.27407f, 0.45186f, 0.27407f}));
    // With four taps the centre is the third, and the extra one lies two steps to its left.
    make_gaussian_kernel(weights, 4, 1);
    EXPECT_THAT(weights, Pointwise(FloatNear(1e-5f), {0.05763f, 0.25827f, 0.42582f, 0.25827f}));
}

TEST(FilterWeights, TheOneSidedGaussianTapersOffUnlessItIsCutShort) {
    std::pair<std::vector<float>, std::vector<float>> kernel;
    const auto& [side, beyond] = kernel;
    make_gaussian_kernel(kernel, 5, 0.01f, 100);
    ASSERT_EQ(side.size(), 17u);
    EXPECT_NEAR(side[5] / side[0], std::exp(-0.5f), 1e-6);
    // A plain Gaussian of sigma 5 would give exp((256 - 225) / 50), about 1.86; the larger ratio
    // shows the taper.
    EXPECT_NEAR(side[15] / side[16], 4, 1e-4);
    EXPECT_NEAR(beyond.back(), 0, 1e-6);

    make_gaussian_kernel(kernel, 15.5f, 0.01f, 3);
    ASSERT_EQ(side.size(), 16u);
    EXPECT_NEAR(beyond.back(), 0.15866, 1e-4);  // beyond one sigma
}

TEST(FilterWeights, BoxesAreAppended) {
    std::vector<float> boxes;
    // Sigma 2 split into three boxes gives 3, 3, 5, no boxes add nothing, and a single box gives
    // 7, since (49 - 1) / 12 = 4 is sigma squared.
    make_gaussian_boxes(boxes, 2, 3);
    make_gaussian_boxes(boxes, 2, 0);
    make_gaussian_boxes(boxes, 2, 1);
    EXPECT_THAT(boxes, ElementsAre(3, 3, 5, 7));
}

TEST(FilterWeights, TheMagicKernelGrowsWithItsRadius) {
    std::vector<float> weights;
    // Radius 1 must stay last, as its weights are compared below.
    for (const auto& [radius, size] : {std::pair{0.0f, 1u}, {20, 39}, {10, 27}, {4, 15}, {1, 15}}) {
        magic_resampler(radius, weights);
        EXPECT_EQ(weights.size(), size) << radius;
    }
    EXPECT_THAT(weights, ElementsAre(0, 0, 0, 0, 0, 0, 0.125f, 0.75f, 0.125f, 0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace vorlane::math
