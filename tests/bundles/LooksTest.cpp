/*
 * Checks the film bundle's grading looks: print correction, expansion, colour head, vignette, gate
 * weave and film breath. Where a slider has a known meaning, a single pixel is rendered and
 * compared with a value worked out by hand; elsewhere the tests ask for order, direction, symmetry
 * or finite results. Levels are treated as encoded with a power of 2.2, and a few helpers convert
 * between them and stops of light. Looks that move with time are played for 20 frames on one
 * instance, and the distinct results are counted.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "host/Overlay.h"
#include "support/Bundles.h"
#include "support/Luma.h"

namespace vorlane::test {
namespace {

using host::Settings;

constexpr float kMidGrey = 0.459f;

Pixel grey(float level) { return {level, level, level, 0.5f}; }
// A stop doubles the light, but levels hold light to the power of 1 / 2.2, so one stop multiplies
// a level by 2^(1 / 2.2), about 1.37.
float gain_of(float stops) { return std::exp2(stops / 2.2f); }
// The inverse of gain_of; both levels must be above zero for the logarithm.
float stops_between(float from, float to) { return 2.2f * std::log2(to / from); }

/// In stops above mid grey.
float brightness(const Pixel& p) {
    // Decodes each channel before weighing them, because stops count light and not encoded levels.
    // Dividing by mid grey first puts that grey at 0 stops.
    const auto light = [](float level) { return std::pow(level / kMidGrey, 2.2f); };
    return std::log2(luma({light(p[0]), light(p[1]), light(p[2])}));
}

class Looks : public testing::Test {
protected:
    Pixel grade(const Pixel& pixel, const Settings& settings) {
        // A frame of one pixel leaves no neighbours or position to matter, so the result depends
        // on the colour and the settings alone.
        return render(bundle, Picture(1, 1, pixel), settings).at(0, 0);
    }

    /// Successive frames of one instance.
    std::vector<Picture> play(const Picture& picture, const Settings& settings) {
        // One instance serves all frames, so just the time differs between them.
        host::Instance effect(bundle);
        effect.set("precisionComputation", "normal");
        effect.set(settings);
        std::vector<Picture> frames;
        for (OfxTime time = 0; time < 20; ++time) frames.push_back(effect.render(picture, {.time = time}));
        return frames;
    }

    host::Bundle bundle{bundle_path("VorlaneFilm")};
};

TEST_F(Looks, LeaveTheFrameAloneAtTheirDefaults) {
    const Picture picture = painted(37, 9, [](int x, int y) { return Pixel{x / 36.0f, y / 8.0f, x % 7 / 6.0f, 0.3f}; });
    EXPECT_TRUE(is_near(render(bundle, picture), picture, 0));
    EXPECT_TRUE(is_near(render(bundle, picture, {}, kQualities[1]), picture, 1.0f / 2048));
}

TEST_F(Looks, GiveTheValuesThatTheSlidersStandFor) {
    const Pixel color{0.8f, 0.4f, 0.2f, 0.5f};
    // The luma of the colour above, which is what each channel becomes without saturation. Halfway
    // there, red is 0.4 + 0.2353 = 0.6353.
    const float level = 0.4706f, up = gain_of(1), down = gain_of(-1);
    // With exposure preserved, the colour head would make up for its change in the other channels;
    // switched off, each slider acts on one channel.
    const std::pair<std::string, host::Value> unpreserved{"colorHeadPreserveExposure", 0};
    // Points 25 and 75 map a level v to (v - 0.25) / 0.5, so 0.8 becomes 1.1 and 0.2 becomes -0.1.
    // Where both points meet at 30, levels fall to either 0 or 1. In Luma mode, white at 50
    // doubles the luma and adds the increase equally to all channels. An output impact of 25 goes
    // a quarter of the way from 0.8 to 1.6, which is 1. An exposure of 2.2 stops is a gain of
    // exactly 2, so printing before expanding gives 1.6 - 0.2 = 1.4, where the other order would
    // give 1.2.
    const std::pair<Settings, Pixel> cases[] = {
        {{{"printCorrectionExposure", 1}}, {0.8f * up, 0.4f * up, 0.2f * up}},
        {{{"printCorrectionExposure", 1}, {"printCorrectionEnabled", false}}, color},
        {{{"printCorrectionSaturation", 0}}, grey(level)},
        {{{"printCorrectionSaturation", 50}}, {0.4f + level / 2, 0.2f + level / 2, 0.1f + level / 2}},
        {{{"blackPoint", 25}, {"whitePoint", 75}}, {1.1f, 0.3f, -0.1f}},
        {{{"blackPoint", 25}, {"expandEnabled", false}}, color},
        {{{"blackPoint", 30}, {"whitePoint", 30}}, {1, 1, 0}},
        {{{"whitePoint", 50}, {"colorMode", "Luma"}}, {0.8f + level, 0.4f + level, 0.2f + level}},
        {{{"slideColorHeadYellow", 50}, unpreserved}, {0.8f, 0.4f, 0.2f * up}},
        {{{"slideColorHeadMagenta", -50}, unpreserved}, {0.8f, 0.4f * down, 0.2f}},
        {{{"slideColorHeadCyan", 50}, unpreserved, {"colorHeadImpact", 50}}, {0.4f + 0.4f * up, 0.4f, 0.2f}},
        {{{"slideColorHeadCyan", 50}, {"colorHeadEnabled", false}}, color},
        {{{"colorHeadGang", true}, {"slideColorHeadCyan", 50}}, color},
        {{{"whitePoint", 50}, {"outputImpact", 25}}, {1, 0.5f, 0.25f}},
        // The print comes before the expansion, the colour head after it, and the saturation last.
        {{{"printCorrectionExposure", 2.2}, {"blackPoint", 20}, {"whitePoint", 120}}, {1.4f, 0.6f, 0.2f}},
        {{{"blackPoint", 20}, {"slideColorHeadYellow", 50}, unpreserved}, {0.75f, 0.25f, 0}},
        {{{"slideColorHeadYellow", 50}, unpreserved, {"printCorrectionSaturation", 0}},
         grey(luma({0.8f, 0.4f, 0.2f * up}))},
    };
    // Copies each row, as the expected pixel is changed below.
    for (auto [settings, expected] : cases) {
        // Most rows leave alpha out, which makes it 0; the looks must return the source's.
        expected[3] = color[3];
        EXPECT_THAT(grade(color, settings), testing::Pointwise(testing::FloatNear(2e-5f), expected))
            << testing::PrintToString(settings);
    }
}

// Each slider gets a measure that should rise. A negative end runs the sweep backwards, for cases
// where raising the slider darkens: contrast on a grey below mid grey, and colour density.
TEST_F(Looks, MoveThePictureSteadilyTheWayTheirLabelsSay) {
    const struct {
        const char* slider;
        double end;
        Pixel pixel;
        float (*rising)(const Pixel&);
    } cases[] = {
        {"inputTemperature", 100, grey(0.5f), [](const Pixel& p) { return p[0] - p[2]; }},
        {"inputTint", 100, grey(0.5f), [](const Pixel& p) { return (p[0] + p[2]) / 2 - p[1]; }},
        {"printCorrectionContrast", 50, grey(0.7f), luma},
        {"printCorrectionContrast", -50, grey(0.2f), luma},
        {"printCorrectionColorDensity", -100, {0.8f, 0.3f, 0.1f}, luma},
    };
    for (const auto& [slider, end, pixel, rising] : cases) {
        // Lets the first position pass whatever its measure is.
        float previous = -INFINITY;
        for (const double part : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
            const float measure = rising(grade(pixel, {{slider, part * end}}));
            EXPECT_GT(measure, previous + 0.015f) << slider << " at " << part * end;
            previous = measure;
        }
    }
}

TEST_F(Looks, KeepMidGreyAsBrightAsItWas) {
    for (const char* slider : {"inputTemperature", "inputTint", "slideColorHeadYellow", "slideColorHeadMagenta",
                               "slideColorHeadCyan", "printCorrectionContrast", "printCorrectionColorDensity"}) {
        for (const int value : {-50, 50}) {
            // The input stands at 0 stops by definition, so the result's brightness is itself the
            // change.
            EXPECT_NEAR(brightness(grade(grey(kMidGrey), {{slider, value}})), 0, 0.002f) << slider;
        }
    }
}

TEST_F(Looks, PrintGreysNeutralAndInOrderWhateverTheSettings) {
    const Picture ramp = painted(301, 1, [](int x, int) { return grey(x / 200.0f); });
    // The bits of corner choose the settings: 1 raises the exposure, 2 the contrast and 4 turns on
    // film emulation. Corner 5 is thus exposure 3, contrast -50, limited.
    for (int corner = 0; corner < 8; ++corner) {
        const bool limited = corner & 4;
        const Picture print = render(bundle, ramp,
                                     {{"printCorrectionExposure", corner & 1 ? 3 : -3},
                                      {"printCorrectionContrast", corner & 2 ? 50 : -50},
                                      {"printCorrectionColorDensity", 100},
                                      {"printCorrectionFilmEmulation", limited}});
        // With film emulation even black must come out at 0.015 or above; without it, nothing may
        // fall below 0.
        float previous = limited ? 0.015f : 0;
        for (const Pixel& pixel : print.pixels) {
            // Compares the channels with the pixel's own red, so any tint shows, and alpha with
            // the ramp's 0.5.
            ASSERT_THAT(pixel, testing::Pointwise(testing::FloatNear(1e-5f), grey(pixel[0]))) << corner;
            ASSERT_GE(pixel[0], previous - 1e-6f) << corner;
            previous = pixel[0];
        }
        // After the loop this is the brightest pixel. The ramp reaches 1.5, yet three stops down
        // brings that to about 0.58, so just the raised exposure without emulation may pass 1.
        EXPECT_EQ(previous > 1, !limited && corner & 1) << corner;
    }
}

TEST_F(Looks, StayFiniteAtTheEndsOfEverySlider) {
    constexpr float kLevels[] = {0, 1, -1, 1e-30f, 0.3f, 6e4f, -3e38f, 3e38f};
    // Holds all 8 x 8 x 8 combinations of the levels: red changes with each column, green with
    // every eighth and blue with the row.
    const Picture picture = painted(64, 8, [&](int x, int y) {
        return Pixel{kLevels[x % 8], kLevels[x / 8], kLevels[y], 1};
    });
    const auto expect_finite = [&](const Settings& settings) {
        for (const Quality& quality : kQualities) {
            const Picture result = render(bundle, picture, settings, quality);
            EXPECT_TRUE(
                std::ranges::all_of(result.pixels, [](const Pixel& p) { return std::ranges::all_of(p, finitef); }))
                << quality.value << testing::PrintToString(settings);
        }
    };
    // Serves to read each slider's own limits, so the test follows them if they change.
    const host::Instance described(bundle);
    const Settings switches = {{"vignetteEnabled", true}, {"gateWeaveEnabled", true}};
    for (const char* end : {kOfxParamPropMin, kOfxParamPropMax}) {
        Settings together = switches;
        for (const char* slider :
             {"inputTemperature", "inputTint", "printCorrectionExposure", "printCorrectionContrast",
              "printCorrectionColorDensity", "printCorrectionSaturation", "blackPoint", "whitePoint",
              "slideColorHeadYellow", "slideColorHeadMagenta", "slideColorHeadCyan", "colorHeadPreserveExposure",
              "vignetteExposure", "vignetteGradientSize", "vignetteGradientFeather", "vignetteRatio",
              "gateWeaveOffset_x", "gateWeaveRotate"}) {
            together.emplace_back(slider, described.parameter(slider).properties.numbers(end));
            // Tries each end by itself with the vignette on; the collected list is then rendered
            // with gate weave on as well, since sliders can overflow in company that are harmless
            // alone.
            expect_finite({switches[0], together.back()});
        }
        expect_finite(together);
    }
}

TEST_F(Looks, TotalImpactZeroReturnsTheSource) {
    const Picture picture = noise(33, 9);
    for (const Quality& quality : kQualities) {
        const Settings settings = {
            {"inputTint", 80}, {"blackPoint", 20}, {"gateWeaveEnabled", true}, {"outputImpact", 0}};
        // The tolerance is zero: even a frame that gate weave would have moved and resampled must
        // come back exactly.
        EXPECT_TRUE(is_near(render(bundle, picture, settings, quality), picture, 0));
    }
}

TEST_F(Looks, VignetteSparesTheCentreAndTakesItsShapeFromTheSliders) {
    const auto vignette = [&](double size, double feather, double ratio) {
        return render(bundle, Picture(41, 21, grey(1)),
                      {{"vignetteEnabled", true},
                       {"vignetteExposure", -2},
                       {"vignetteGradientSize", size},
                       {"vignetteGradientFeather", feather},
                       {"vignetteRatio", ratio}});
    };
    // The odd size gives the frame a true centre pixel at (20, 10).
    const Picture soft = vignette(50, 100, 0);
    EXPECT_EQ(soft.at(20, 10), grey(1));
    for (int x = 0; x < 20; ++x) {
        EXPECT_LT(soft.at(x, 10)[0], soft.at(x + 1, 10)[0]);
        // Opposite points about the centre: (x, 3) faces (40 - x, 17).
        EXPECT_NEAR(soft.at(x, 3)[0], soft.at(40 - x, 17)[0], 1e-5f);
    }
    EXPECT_GT(vignette(100, 100, 0).at(0, 0)[0], soft.at(0, 0)[0] + 0.05f);
    EXPECT_GT(vignette(50, 100, 100).at(0, 10)[0], soft.at(0, 10)[0] + 0.05f);

    // Half way to the corner.
    const Picture hard = vignette(50, 0, 0);
    // Without a feather the edge is a step. Pixel (10, 5) is exactly halfway from the centre to
    // the corner and still untouched, while its diagonal neighbour (9, 4) already has the full two
    // stops, a level of about 0.53.
    EXPECT_EQ(hard.at(10, 5), grey(1));
    EXPECT_NEAR(hard.at(9, 4)[0], gain_of(-2), 1e-5f);
}

TEST_F(Looks, VignetteFollowsThePen) {
    const Picture white(40, 20, grey(1));
    host::Instance effect(bundle);
    effect.set({{"precisionComputation", "normal"}, {"vignetteEnabled", true}});
    effect.render(white);
    // Takes a row counted from the top, whereas the pen's height counts from the bottom: 4.5 in a
    // frame of 20 rows is row 15, and 17.5 is row 2.
    const auto expect_centre = [&](int x, int y, float darkest) {
        const Picture result = effect.render(white);
        EXPECT_NEAR(result.at(x, y)[0], 1, 1e-5f);
        // Compares addresses, so the brightest pixel must be this very one; max_element returns
        // the first of equals, so no earlier pixel may match it.
        EXPECT_EQ(&*std::ranges::max_element(result.pixels), &result.at(x, y));
        EXPECT_NEAR(std::ranges::min(result.pixels)[0], gain_of(darkest), 0.002f);
    };
    host::Overlay overlay(effect);
    // While the pen is held, the darkest pixel is expected three stops down, and a quarter of a
    // stop down once it lifts.
    overlay.pen_down(10.5, 4.5);
    expect_centre(10, 15, -3);
    overlay.pen_motion(30.5, 17.5);
    expect_centre(30, 2, -3);
    overlay.pen_up(30.5, 17.5);
    expect_centre(30, 2, -0.25f);
}

TEST_F(Looks, GateWeaveMovesFromFrameToFrameWithinItsBounds) {
    // Each column is 0.005 brighter than the last, so a level tells where it was sampled: the
    // bound of 0.0026 below allows about half a pixel of movement.
    const Picture slope = painted(201, 3, [](int x, int) { return grey(x / 200.0f); });
    std::set<float> shifts;
    for (const Picture& frame : play(slope, {{"gateWeaveEnabled", true}, {"gateWeaveOffset_x", 100}})) {
        shifts.insert(frame.at(100, 1)[0] - 0.5f);
        // The automatic zoom keeps the frame's edges out of sight.
        EXPECT_GT(frame.at(0, 1)[0], 0.01f);
        // The slope's ends are 0 and 1, so these bounds mean that the outer columns show something
        // from at least two pixels further in.
        EXPECT_LT(frame.at(200, 1)[0], 0.99f);
    }
    // A set keeps equal shifts once, so this asks for more than 15 different positions in 20
    // frames.
    EXPECT_GT(shifts.size(), 15u);
    EXPECT_THAT(shifts, testing::Each(testing::FloatNear(0, 0.0026f)));
}

TEST_F(Looks, FilmBreathIsOneGainForEveryLevelHighlightsIncluded) {
    // Runs from 0.003 to 3.903, far beyond white; the small offset keeps zero out of the
    // logarithm.
    const Picture ramp = painted(40, 1, [](int x, int) { return grey(0.003f + x / 10.0f); });
    const Settings exposure_alone = {
        {"filmBreathEnabled", true}, {"filmBreathExposure", 100}, {"filmBreathContrast", 0}, {"filmBreathColor", 0}};
    std::set<float> breaths;
    for (const Picture& frame : play(ramp, exposure_alone)) {
        // Takes the frame's gain from one level, 0.503, and then holds every other level to it.
        const float breath = stops_between(ramp.at(5, 0)[0], frame.at(5, 0)[0]);
        breaths.insert(breath);
        for (int x = 0; x < ramp.width; ++x)
            EXPECT_NEAR(stops_between(ramp.at(x, 0)[0], frame.at(x, 0)[0]), breath, 1e-3f);
    }
    EXPECT_GT(breaths.size(), 15u);
    EXPECT_THAT(breaths, testing::Each(testing::FloatNear(0, 0.2f)));

    std::set<float> casts;
    const Settings sections_off = {
        {"filmBreathEnabled", true}, {"printCorrectionEnabled", false}, {"colorHeadEnabled", false}};
    for (const Picture& frame : play(Picture(1, 1, grey(0.7f)), sections_off)) {
        // The input is grey, so any difference between red and blue is a cast from the breath,
        // which must keep varying although the print and colour head sections are off.
        casts.insert(frame.at(0, 0)[0] - frame.at(0, 0)[2]);
        EXPECT_TRUE(is_near(frame, Picture(1, 1, grey(0.7f)), 0.015f));
    }
    EXPECT_GT(casts.size(), 15u);
}

}  // namespace
}  // namespace vorlane::test
