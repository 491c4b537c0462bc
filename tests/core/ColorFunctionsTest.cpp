/*
 * Runs the shaders' exponential, logarithm and gamma curves on the GPU and holds them against the
 * C++ maths library. evaluate lays all its values out as a picture one row high, so a single
 * kernel run answers for the whole list. Pixel x of the result belongs to value x, and its four
 * channels hold exp, log, to_linear and from_linear in that order.
 */
#include <cmath>
#include <limits>

#include "support/Gpu.h"

namespace vorlane::test {
namespace {

/// The shaders' binary_exp, binary_log, to_linear and from_linear of each value.
std::vector<Pixel> evaluate(const std::vector<float>& values) {
    static const std::string library = library_with(R"(
        kernel void test_functions(TEXTURE(0, source), TEXTURE(1, destination)) {
            const int2 p = thread_position();
            if (outside(destination, p)) return;
            const float4 x = read(source, p);
            write(destination, p, (float4)(binary_exp(x.x), binary_log4(x).y, to_linear3(x.xyz).z, from_linear4(x).w));
        }
    )");
    const Picture input = painted(int(values.size()), 1, [&](int x, int) {
        return Pixel{values[x], values[x], values[x], values[x]};
    });
    const Picture output = run(Kernel(queue(), "test_functions", nullptr, nullptr, true, library), input);
    std::vector<Pixel> results;
    for (int x = 0; x < output.width; ++x) results.push_back(output.at(x, 0));
    return results;
}

TEST(ColorFunctions, AgreeWithTheMathsLibrary) {
    std::vector<float> values;
    // Both signs are needed: the logarithm is expected to ignore the sign, the two curves to carry
    // it over to their result.
    for (float x = 0.002f; x < 40; x *= 1.03f) values.insert(values.end(), {x, -x});
    const auto results = evaluate(values);
    for (size_t i = 0; i < values.size(); ++i) {
        const double x = values[i];
        EXPECT_NEAR(results[i][0] / std::exp2(x), 1, 5e-7) << x;
        // An absolute tolerance, because the logarithm crosses zero at 1, where a ratio would mean
        // nothing.
        EXPECT_NEAR(results[i][1], std::log2(std::abs(x)), 1e-6) << x;
        EXPECT_NEAR(results[i][2] / std::copysign(std::pow(std::abs(x), 2.2), x), 1, 3e-6) << x;
        EXPECT_NEAR(results[i][3] / std::copysign(std::pow(std::abs(x), 1 / 2.2), x), 1, 1e-6) << x;
    }
}

TEST(ColorFunctions, KeepBlackAndWhiteExactAndEverythingFinite) {
    using Limits = std::numeric_limits<float>;
    const auto results =
        evaluate({0, 1, Limits::max(), -Limits::infinity(), Limits::quiet_NaN(), Limits::denorm_min()});
    // Zero gives -127 as its logarithm, not minus infinity.
    EXPECT_EQ(results[0], (Pixel{1, -127, 0, 0}));
    EXPECT_EQ(results[1], (Pixel{2, 0, 1, 1}));
    for (const Pixel& result : results)
        for (const float value : result) EXPECT_TRUE(std::isfinite(value));
}

}  // namespace
}  // namespace vorlane::test
