/*
 * Measures film grain by its statistics, as single pixels can't be predicted. Small helpers reduce
 * a picture to a mean, a covariance, a deviation, a neighbour correlation or a colour difference,
 * mostly from green alone. The fixture switches grain on, and its tests run for both modes and
 * each quality; one separate test covers analogue grain on two frame shapes. Most inputs are flat,
 * so that whatever variation comes out is the grain's own, and the tests compare such figures
 * between sizes, frames, tones and slider positions.
 */
#include <cfloat>
#include <cmath>

#include "support/Bundles.h"

namespace vorlane::test {
namespace {

// Grain is random, so every bound here lies many standard errors away from what a sound render gives.

constexpr float kMidGrey = 0.459f;

Picture flat(float level, int width = 960, int height = 540) { return {width, height, {level, level, level, 1}}; }

// Adds up in double, since a float sum over some two million pixels would lose the small
// differences that the tests look for.
double mean_of(const Picture& picture, auto value) {
    double sum = 0;
    for (const Pixel& pixel : picture.pixels) sum += value(pixel);
    return sum / static_cast<double>(picture.pixels.size());
}

double mean(const Picture& picture, int channel = 1) {
    return mean_of(picture, [&](const Pixel& p) { return p[channel]; });
}

/// Of the green of `a` with the green of `b` so many pixels further on.
double covariance(const Picture& a, const Picture& b, int dx = 0, int dy = 0) {
    // Expects offsets of zero or more and a `b` at least as large as `a`. The means are those of
    // the whole pictures, while the products come from the overlap alone: dx = 1 on a width of 960
    // uses 959 columns, and the divisor counts just those.
    const double mean_a = mean(a), mean_b = mean(b);
    double sum = 0;
    for (int y = 0; y + dy < a.height; ++y) {
        const Pixel *row_a = &a.at(0, y), *row_b = &b.at(dx, y + dy);
        for (int x = 0; x + dx < a.width; ++x) sum += (row_a[x][1] - mean_a) * (row_b[x][1] - mean_b);
    }
    return sum / ((a.width - dx) * (a.height - dy));
}

// The covariance of a picture with itself at no offset is its variance.
double deviation(const Picture& picture) { return std::sqrt(covariance(picture, picture)); }

// Is 1 at no offset and near 0 where pixels are unrelated. The picture must vary, because a
// perfectly flat one divides zero by zero.
double correlation(const Picture& picture, int dx, int dy) {
    return covariance(picture, picture, dx, dy) / covariance(picture, picture);
}

// The larger the grains, the more a pixel resembles its right-hand neighbour.
double coarseness(const Picture& picture) { return correlation(picture, 1, 0); }

// Grain that is the same in all channels gives 0, however strong it is.
double colourfulness(const Picture& picture) {
    return mean_of(picture, [](const Pixel& p) { return std::abs(p[0] - p[1]) + std::abs(p[2] - p[1]); });
}

// Averages each block of two by two pixels, with i running through its four corners. Red and blue
// stay 0, so the result suits just the measures that read green.
Picture halved(const Picture& picture) {
    return painted(picture.width / 2, picture.height / 2, [&](int x, int y) {
        float green = 0;
        for (int i = 0; i < 4; ++i) green += picture.at(2 * x + i % 2, 2 * y + i / 2)[1] / 4;
        return Pixel{0, green, 0, 1};
    });
}

/// The parameters are the position of "Mode" and the quality.
class Grain : public testing::TestWithParam<std::tuple<int, Quality>> {
protected:
    Picture grainy(const Picture& picture, host::Settings settings = {}) {
        settings.insert(settings.begin(), {{"grainEnabled", true}, {"grainTypeGenerator", std::get<0>(GetParam())}});
        return render(bundle, picture, settings, std::get<1>(GetParam()));
    }

    host::Bundle bundle{bundle_path("VorlaneFilm")};
};

INSTANTIATE_TEST_SUITE_P(, Grain, testing::Combine(testing::Values(0, 1), testing::ValuesIn(kQualities)),
                         [](const auto& info) {
                             const std::string mode = std::get<0>(info.param) == 0 ? "analogue_" : "digital_";
                             return mode + std::get<1>(info.param).value;
                         });

TEST_P(Grain, IsGentleAtTheDefaultsAndAlikeAt1080And2160Lines) {
    // Halving brings the larger render to the size of the smaller. Grain that grows with the
    // frame's lines then has the same deviation and coarseness; grain of a fixed pixel size would
    // be averaged away.
    const Picture small = grainy(flat(kMidGrey, 1920, 1080)), large = halved(grainy(flat(kMidGrey, 3840, 2160)));
    EXPECT_GT(deviation(small), 0.008);
    EXPECT_LT(deviation(small), 0.03);
    EXPECT_NEAR(deviation(large) / deviation(small), 1, 0.1);
    EXPECT_NEAR(coarseness(large), coarseness(small), 0.08);
}

TEST_P(Grain, KeepsTheMeanOfEveryChannelAndLeavesBlackAlone) {
    // Without the film, whose normaliser would lift the grain's negative channels.
    const host::Settings strong = {
        {"grainAmount", 100}, {"grainColorAmount", 100}, {"grainSizeScale", 6}, {"profileEnabled", false}};
    // The colours differ in alpha too, and the loop below takes in the fourth channel, so grain
    // must not leak into it. The last colour lies above white.
    for (const Pixel& colour : {Pixel{0.05f, 0.05f, 0.05f, 1}, {0.7f, 0.4f, 0.1f, 0.5f}, {1.5f, 1.5f, 1.5f, 0}}) {
        const Picture result = grainy(Picture(960, 540, colour), strong);
        for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(mean(result, channel), colour[channel], 0.003);
    }
    EXPECT_TRUE(is_near(grainy(flat(0), strong), flat(0), 1e-5f));
}

TEST_P(Grain, IsNewInEachFrameAndHasNoPattern) {
    const Picture grey = flat(kMidGrey, 1920, 1080);
    // The same input and settings twice: unrelated grain shows as a covariance near 0, while a
    // repeated frame would give a ratio of 1.
    const Picture first = grainy(grey), second = grainy(grey);
    const double variance = covariance(first, first);
    EXPECT_NEAR(covariance(first, second) / variance, 0, 0.02);
    // Neighbours to the right and below must be equally alike, so the grain is not stretched in
    // one direction.
    EXPECT_NEAR(covariance(first, first, 1, 0) / variance, covariance(first, first, 0, 1) / variance, 0.01);
    // Grain that repeated after 16 or 256 pixels would correlate with itself at that distance.
    for (const int distance : {16, 256}) {
        EXPECT_NEAR(covariance(first, first, distance, 0) / variance, 0, 0.02) << distance;
        EXPECT_NEAR(covariance(first, first, 0, distance) / variance, 0, 0.02) << distance;
    }
    // Cuts the frame into 80 strips of 24 columns; a seam or an uneven patch would shift the mean
    // or the deviation of its own strip, though hardly that of the whole frame.
    for (int left = 0; left < first.width; left += 24) {
        const Picture strip = painted(24, first.height, [&](int x, int y) { return first.at(left + x, y); });
        EXPECT_NEAR(mean(strip), kMidGrey, 0.003) << left;
        EXPECT_NEAR(deviation(strip) / std::sqrt(variance), 1, 0.04) << left;
    }
}

TEST_P(Grain, SlidersRaiseWhatTheyName) {
    struct Case {
        const char* slider;
        std::vector<double> values;
        double (*measure)(const Picture&);
    };
    const Case cases[] = {{"grainAmount", {0, 10, 50, 100}, deviation},
                          {"grainColorAmount", {0, 25, 60, 100}, colourfulness},
                          {"grainSizeScale", {1, 4, 8, 12}, coarseness}};
    for (const auto& [slider, values, measure] : cases) {
        // Starts below any measure, so the first value passes with -1.1 as its bound; from then on
        // each must exceed the one before by a tenth.
        double before = -1;
        for (const double value : values) {
            const double now = measure(grainy(flat(kMidGrey), {{slider, value}}));
            EXPECT_GT(now, 1.1 * before) << slider << " at " << value;
            // Holds both ways: the measure vanishes at 0 and at no other value. The size slider
            // starts at 1, so its coarseness must never vanish.
            EXPECT_EQ(now < 1e-6, value == 0) << slider << " at " << value;
            before = now;
        }
    }
}

TEST_P(Grain, TonalSlidersActOnTheirOwnTones) {
    const char* sliders[] = {"grainShadows", "grainMidtones", "grainHighlights"};
    const float levels[] = {0.1f, kMidGrey, 0.9f};
    const Picture bands = painted(960, 540, [&](int x, int) {
        const float level = levels[x / 320];
        return Pixel{level, level, level, 1};
    });
    const auto deviations = [&](const char* slider, double value) {
        const Picture result = grainy(bands, {{slider, value}});
        std::array<double, 3> by_band;
        for (int band = 0; band < 3; ++band) {
            // Leaves out 10 columns at either side of a band, where the step to the next tone
            // could count as grain: band 1 reads columns 330 to 629.
            by_band[band] =
                deviation(painted(300, 540, [&](int x, int y) { return result.at(320 * band + 10 + x, y); }));
        }
        return by_band;
    };
    for (int tone = 0; tone < 3; ++tone) {
        const auto low = deviations(sliders[tone], 0), half = deviations(sliders[tone], 50);
        const auto high = deviations(sliders[tone], 100);
        EXPECT_GT(half[tone], 1.5 * low[tone]) << sliders[tone];
        EXPECT_GT(high[tone], 1.5 * half[tone]) << sliders[tone];
        // The two other bands must hardly notice the slider, to within a twentieth of their
        // deviation.
        for (const int other : {(tone + 1) % 3, (tone + 2) % 3}) {
            EXPECT_NEAR(high[other] / low[other], 1, 0.05) << sliders[tone] << " on band " << other;
        }
    }
}

TEST_P(Grain, FilmResolutionKeepsDetailInBothFilmTypes) {
    // Stripes two pixels wide at 0.25 and 0.75 have a deviation of exactly 0.25, and any softening
    // mixes them and lowers it. Hence the bound of 0.2499 below, just under that of untouched
    // stripes.
    const Picture lines = painted(960, 540, [](int x, int) {
        const float level = x % 4 < 2 ? 0.25f : 0.75f;
        return Pixel{level, level, level, 1};
    });
    std::array<double, 2> softest{};
    for (const int film_type : {0, 1}) {
        const auto at = [&](double resolution) {
            // With the amount at 0 there is no grain to add to the deviation, so it tells of the
            // resolution alone.
            return grainy(lines, {{"grainAmount", 0},
                                  {"grainSizeScale", 12},
                                  {"grainResolutionType", film_type},
                                  {"grainResolutionFactor", resolution}});
        };
        const double middle = deviation(at(25));
        softest[film_type] = deviation(at(0));
        EXPECT_LT(softest[film_type], middle - 0.01);
        EXPECT_LT(middle, 0.2499);
        EXPECT_TRUE(is_near(at(100), lines, 1e-5f));
    }
    // Fails if the film type makes no difference to the softening.
    EXPECT_GT(std::abs(softest[0] - softest[1]), 0.005);
}

// Analogue grain covers the film's canvas in the frame's shape, so frames to which the canvas stands in one ratio get
// grain of one fineness, whatever their shape: here the width binds for both.
TEST(AnalogueGrain, IsAsFineOnATallFrameAsOnAWideOneThatTheCanvasScalesAlike) {
    const host::Bundle bundle{bundle_path("VorlaneFilm")};
    const host::Settings grain = {{"grainEnabled", true}, {"grainTypeGenerator", 0}};
    const Picture tall = render(bundle, flat(kMidGrey, 1080, 1920), grain);
    const Picture wide = render(bundle, flat(kMidGrey, 1080, 644), grain);
    EXPECT_NEAR(coarseness(tall), coarseness(wide), 0.01);
    EXPECT_NEAR(correlation(tall, 0, 1), correlation(wide, 0, 1), 0.01);
    EXPECT_NEAR(deviation(tall) / deviation(wide), 1, 0.03);
}

TEST_P(Grain, StaysFiniteAtTheExtremesOnFramesOfAnyShape) {
    host::Settings extreme = {{"grainSizeScale", 12}, {"grainResolutionFactor", 0}};
    for (const char* slider : {"grainAmount", "grainShadows", "grainMidtones", "grainHighlights", "grainColorAmount"}) {
        extreme.emplace_back(slider, 100);
    }
    constexpr float kValues[] = {0, -3, 0.5f, 60000, -1e30f, 1e30f, FLT_MIN};
    int film_type = 0;
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {1001, 563}, {1002, 563}, {4000, 1}, {2, 3000}}) {
        // Flips before use, so the types alternate from 1: the frame 1001 wide gets type 1 and the
        // one 1002 wide type 0.
        extreme.emplace_back("grainResolutionType", film_type ^= 1);
        const Picture wild = painted(width, height, [&](int x, int y) {
            return Pixel{kValues[x % 7], kValues[y % 7], kValues[(x + y) % 7], 1};
        });
        // One figure judges the whole frame, since a single NaN or infinity in any channel keeps
        // the mean from being finite. Inputs stop at 1e30 so that adding four channels in float
        // can't overflow by itself.
        const double sum = mean_of(grainy(wild, extreme), [](const Pixel& p) { return p[0] + p[1] + p[2] + p[3]; });
        EXPECT_TRUE(std::isfinite(sum)) << width << "x" << height;
    }
}

}  // namespace
}  // namespace vorlane::test
