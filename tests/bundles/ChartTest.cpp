/*
 * Compares the drawn colour charts with colours worked out independently from the published
 * definitions, so that an error in the effect's own conversion cannot hide in the expected value.
 * A patch is converted from L*a*b* to a gamma-encoded Rec.709 pixel and matched against the centre
 * of its cell, while the cell's left and top edges must be dark.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <opencv2/core.hpp>

#include "state/ColorChecker.h"
#include "support/Bundles.h"

namespace vorlane::test {
namespace {

// The XYZ of a chromaticity, scaled to a luminance Y of 1.
cv::Vec3d xyz_of(double x, double y) { return {x / y, 1, (1 - x - y) / y}; }

/// From the definitions: CIE L*a*b*, Bradford's cone responses and the chromaticities of Rec.709.
Pixel color_of(const math::float3& lab) {
    const cv::Vec3d d50{0.96422, 1, 0.82521}, d65 = xyz_of(0.3127, 0.3290);
    const cv::Matx33d cones{0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296};
    const cv::Matx33d primaries{0.64, 0.30, 0.15, 0.33, 0.60, 0.06, 0.03, 0.10, 0.79};

    // Undoes the L*a*b* curve: a cube above 216/24389, a straight line below it, where the curve
    // has its linear foot.
    const auto cube = [](double f) { return f * f * f > 216.0 / 24389 ? f * f * f : (116 * f - 16) * 27 / 24389; };
    const double f = (lab[0] + 16) / 116;
    const cv::Vec3d xyz = d50.mul({cube(f + lab[1] / 500), cube(f), cube(f - lab[2] / 200)});
    // Goes from D50, the white of the L*a*b* values, to D65 by scaling the cone responses. Without
    // it whites would come out yellowish.
    const cv::Matx33d adaptation = cones.inv() * cv::Matx33d::diag((cones * d65).div(cones * d50)) * cones;
    // Dividing by the response to D65 scales the primaries so that white becomes exactly 1, 1, 1.
    const auto light = (primaries.inv() * adaptation * xyz).div(primaries.inv() * d65);

    Pixel color{0, 0, 0, 1};
    // Colours outside Rec.709 give negative light, whose fractional power would be NaN, hence the
    // clamp before the gamma.
    for (int channel = 0; channel < 3; ++channel)
        color[channel] = std::pow(std::clamp(light(channel), 0.0, 1.0), 1 / 2.2);
    return color;
}

TEST(Chart, DrawsEachPatchUprightInItsColourBetweenDarkGutters) {
    const host::Bundle bundle(bundle_path("VorlaneChart"));
    const Picture picture = noise(336, 240);
    EXPECT_TRUE(is_near(render(bundle, picture), picture, 0));

    // The selector's value, so the charts below must stand in the order of the effect's list.
    int position = 0;
    for (const auto* chart :
         {&SGColorChecker140R0::color_map, &SGColorChecker96R0::color_map, &CCPassport24R0::color_map}) {
        const int rows = std::ssize(*chart), columns = std::ssize(chart->front());
        const int width = picture.width / columns, height = picture.height / rows;
        for (const Quality& quality : kQualities) {
            const Picture drawn = render(bundle, picture, {{"cc_Enabled", true}, {"cc_Selector", position}}, quality);
            for (int patch = 0; patch < rows * columns; ++patch) {
                SCOPED_TRACE(testing::Message() << "chart " << position << ", patch " << patch);
                const int row = patch / columns, column = patch % columns, left = column * width, top = row * height;
                EXPECT_THAT(drawn.at(left + width / 2, top + height / 2),
                            testing::Pointwise(testing::FloatNear(0.005f), color_of((*chart)[row][column])));
                EXPECT_LT(drawn.at(left, top + height / 2)[1], 0.05f);
                EXPECT_LT(drawn.at(left + width / 2, top)[1], 0.05f);
            }
        }
        ++position;
    }
}

TEST(Chart, APositionOutsideTheListIsTheFirstChart) {
    const host::Bundle bundle(bundle_path("VorlaneChart"));
    const auto drawn = [&](int position) {
        return host::Instance(bundle, {{"cc_Enabled", true}, {"cc_Selector", position}}).render(Picture(56, 40));
    };
    // Shows that the selector has an effect at this size; otherwise the two equalities below would
    // prove nothing.
    EXPECT_NE(drawn(2), drawn(0));
    EXPECT_EQ(drawn(3), drawn(0));
    EXPECT_EQ(drawn(-1), drawn(0));
}

}  // namespace
}  // namespace vorlane::test
