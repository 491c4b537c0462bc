/*
 * Runs the chart generator over noise with charts that hold fewer patches than their sides call
 * for, or with no chart.
 */
#include "kernels/CCGenerator.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

TEST(CCGenerator, NeverReadsPastAChartThatLacksPatches) {
    CCGenerator generator(queue(), nullptr, nullptr, ColorCheckerHolder::Make({{{100, 0, 0}}}, 1, 1));
    EXPECT_TRUE(is_near(run(generator, noise(3, 2)), Picture(3, 2, {1, 1, 1, 1}), 1e-4f));

    for (const size_t side : {0, 3}) {
        generator.set_cc(ColorCheckerHolder::Make({}, side, side));
        EXPECT_TRUE(is_near(run(generator, noise(3, 3)), Picture(3, 3), 1e-3f));
    }
    // Without a chart only uniformity is checked: the centre pixel supplies the expected colour.
    generator.set_cc(nullptr);
    const Picture single = run(generator, noise(3, 3));
    EXPECT_EQ(single, Picture(3, 3, single.at(1, 1)));
}

}  // namespace
}  // namespace vorlane::test
