/*
 * Checks a curve that joins random knots by straight lines and returns to a fixed edge value at
 * the end of every pass. The constructor takes the knots' bounds, the edge value, the steps
 * between knots and the number of segments in a pass. The tests draw runs of values to examine the
 * shape, the randomness and the conditions for a restart.
 */
#include <algorithm>
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/RandomTimeCurve.h"

namespace vorlane {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

// Drawing advances the curve even though it is const, so a second call goes on where the first
// stopped.
std::vector<float> take(const RandomTimeCurve& curve, size_t count) {
    std::vector<float> values(count);
    for (float& value : values) value = curve.get_next_value();
    return values;
}

// Equal bounds fix every knot, which lays the shape bare.
TEST(RandomTimeCurve, RunsInStraightLinesFromTheEdgeAndBackToIt) {
    // Edge 1, knot 4 and 3 steps give 1, 2, 3, 4; the second segment leads back down to 1, where
    // the next pass begins.
    EXPECT_THAT(take(RandomTimeCurve(4, 4, 1, 3, 2), 8),
                Pointwise(FloatEq(), {1.f, 2.f, 3.f, 4.f, 3.f, 2.f, 1.f, 2.f}));
    EXPECT_THAT(take(RandomTimeCurve(4, 4, 0, 2, 3), 7), ElementsAre(0, 2, 4, 4, 4, 2, 0));
    // A period of 0 acts as 1, so each value is a knot.
    EXPECT_THAT(take(RandomTimeCurve(4, 4, 0, 0, 3), 4), ElementsAre(0, 4, 4, 0));
    // A negative length leaves no room for knots, and the curve stays at its edge.
    EXPECT_THAT(take(RandomTimeCurve(4, 4, 1, 2, -5), 3), ElementsAre(1, 1, 1));
    // The largest period must not overflow; its first step is about 1 / 2^31.
    EXPECT_THAT(take(RandomTimeCurve(1, 1, 0, INT_MAX, INT_MAX), 2), ElementsAre(0, FloatEq(0x1p-31)));
}

TEST(RandomTimeCurve, DrawsFreshKnotsFromAllOverItsRange) {
    const RandomTimeCurve curve(-1, 3, 0, 1, 2000);
    const auto first = take(curve, 2000);
    // The tolerance lets the minimum lie between -1 and -0.9, so the draws must come close to the
    // bound without passing it. The maximum is held to 2.9 to 3 in the same way.
    EXPECT_NEAR(std::ranges::min(first), -0.95, 0.05001);
    EXPECT_NEAR(std::ranges::max(first), 2.95, 0.05001);
    // The second pass over the same curve has new knots, and so has another curve with equal
    // arguments.
    EXPECT_NE(take(curve, 2000), first);
    EXPECT_NE(take(RandomTimeCurve(-1, 3, 0, 1, 2000), 2000), first);
}

TEST(RandomTimeCurve, StartsAgainOnlyWhenSomethingChanges) {
    // The second case changes the period from 1 to 0, which has the same effect and therefore must
    // not restart.
    const struct {
        float min, max;
        int period, length;
        bool restarts;
    } cases[] = {
        {2, 3, 1, 9, false}, {2, 3, 0, 9, false}, {1, 3, 1, 9, true},
        {2, 4, 1, 9, true},  {2, 3, 2, 9, true},  {2, 3, 1, 8, true},
    };
    for (const auto& [min, max, period, length, restarts] : cases) {
        RandomTimeCurve curve(2, 3, 0, 1, 9);
        take(curve, 3);
        curve.set(min, max, period, length);
        // Knots lie between 2 and 3 and the edge is 0, so a 0 after three draws can only come from
        // a restart.
        EXPECT_EQ(curve.get_next_value() == 0, restarts) << min << ' ' << max << ' ' << period << ' ' << length;
        EXPECT_EQ(std::pair(curve.get_min(), curve.get_max()), std::pair(min, max));
    }
}

}  // namespace
}  // namespace vorlane
