/*
 * Checks that moving a slider of halation or bloom changes the added light in the direction its
 * label promises. A table row pairs a slider with a measure, a direction, a lamp picture and
 * rising values. The test renders the lamp at those values, subtracts the picture and measures
 * what is left, comparing each result with the one before.
 */
#include <algorithm>

#include "bundles/Glows.h"

namespace vorlane::test::glows {
namespace {

// Measures of the light that a look has added.

template <int kChannel>
double total(const Picture& added) {
    double sum = 0;
    for (const Pixel& pixel : added.pixels) sum += pixel[kChannel];
    return sum;
}

double amount(const Picture& added) { return total<0>(added); }
// Green against red: light that shifts from red towards yellow gains green. A ratio does not
// depend on how much light there is, but needs some in red.
double yellowness(const Picture& added) { return total<1>(added) / total<0>(added); }
double redness(const Picture& added) { return total<0>(added) / total<2>(added); }
double at_centre(const Picture& added) { return added.at(kWidth / 2, kHeight / 2)[0]; }

/// The light's mean distance from the lamp's centre.
double reach(const Picture& added) {
    // Weights a pixel's distance by the red light added there, so a stronger glow of the same
    // shape has the same reach.
    double sum = 0;
    for (int y = 0; y < added.height; ++y) {
        for (int x = 0; x < added.width; ++x) sum += added.at(x, y)[0] * Lamp::distance(x, y);
    }
    return sum / amount(added);
}

/// The largest step from one pixel to the next outside the default lamp.
double steepness(const Picture& added) {
    float steepest = 0;
    // Walks down the centre column and stops at row 527, the last above a lamp of radius 12
    // centred at 540, so the lamp's own edge is not measured.
    for (int y = 1; y < kHeight / 2 - 12; ++y) {
        steepest = std::max(steepest, added.at(kWidth / 2, y)[0] - added.at(kWidth / 2, y - 1)[0]);
    }
    return steepest;
}

// The values serve as signs that turn an expected fall into a positive change.
enum Direction { falls = -1, rises = 1 };

// The values must rise, and the lamp must leave the slider room to act: a threshold, for one,
// shows little on a lamp far above it.
struct Slider {
    Look look;
    const char* name;
    double (*measure)(const Picture&);
    Direction direction;
    Lamp lamp = {};
    std::vector<int> values = {0, 25, 50, 75, 100};
};

// Dimmer than white, so that it lies within the range that the threshold sliders sweep.
const Lamp kWeakLamp{.colour = grey(0.75f)};
const Lamp kOnBlue{.ground = {0.125f, 0.25f, 0.625f, 1}};

const Slider kSliders[] = {
    {kHalation, "halationExposureThresholdLow", amount, falls, kWeakLamp, {40, 55, 65, 75}},
    {kHalation, "halationExposureThresholdHigh", amount, rises, {.ground = grey(0.5f)}, {0, 45, 60, 80, 100}},
    {kHalation, "halationEdgeBlending", steepness, falls, {}, {0, 50, 100}},
    {kHalation, "halationDiffusion", reach, rises, {}, {5, 25, 50, 75, 100}},
    {kHalation, "halationSaveLights", reach, rises},
    {kHalation, "halationPower", reach, rises},
    {kHalation, "halationHue", yellowness, rises},
    {kHalation, "halationDefringe", amount, rises, kOnBlue},
    {kHalation, "halationDefringe", yellowness, rises, kOnBlue},
    {kHalation, "halationOpacity", amount, rises},
    {kBloom, "bloomHighlightsThreshold", amount, rises, {.colour = grey(0.9375f)}},
    {kBloom, "bloomFalloff", amount, falls, kWeakLamp},
    {kBloom, "bloomDetails", amount, falls},
    {kBloom, "bloomDiffusionDepth", reach, rises, {}, {10, 25, 50, 75, 100}},
    {kBloom, "bloomAmplifyBrightness", amount, rises},
    {kBloom, "bloomLightsMaskLevel", at_centre, falls, {.colour = grey(0.875f)}},
    {kBloom, "bloomSaturation", redness, rises, {.colour = {1, 0.75f, 0.5f, 1}}},
    {kBloom, "bloomImpact", amount, rises},
};

using GlowSliders = Glow;
INSTANTIATE_TEST_SUITE_P(, GlowSliders, testing::ValuesIn(kQualities), name_of_quality);

TEST_P(GlowSliders, ActSteadilyInTheDirectionOfTheirLabels) {
    for (const auto& [look, name, measure, direction, lamp, values] : kSliders) {
        const Picture picture = lamp.picture();
        double before = measure(added_by(look, picture, {{name, values[0]}}));
        for (size_t i = 1; i < values.size(); ++i) {
            const double now = measure(added_by(look, picture, {{name, values[i]}}));
            // A step must move the measure by more than 0.5 percent of its last value: falling
            // from 200, it has to drop below 199. Flat stretches and reversals between the ends
            // therefore fail too.
            EXPECT_GT((now - before) * static_cast<int>(direction), 0.005 * before)
                << name << " at " << values[i] << ": from " << before << " to " << now;
            before = now;
        }
    }
}

}  // namespace
}  // namespace vorlane::test::glows
