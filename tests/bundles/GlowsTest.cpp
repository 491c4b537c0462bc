/*
 * Renders test pictures through two glow looks, halation and bloom, and checks the light that each
 * adds. One helper gives the whole rendered picture and another just the added light, so bounds on
 * the whole picture include the ground's level and bounds on the added light don't. The pictures
 * are mostly a round lamp on a darker ground, read along a line outward from its rim, besides
 * noise, flat frames and extreme values. Each test runs once for each quality, whose precision
 * sets the tolerance or the largest input where it matters.
 */
#include <algorithm>
#include <cfloat>

#include "bundles/Glows.h"

namespace vorlane::test::glows {
namespace {

INSTANTIATE_TEST_SUITE_P(, Glow, testing::ValuesIn(kQualities), name_of_quality);

/// The pixel so far above the default lamp's rim.
const Pixel& above_rim(const Picture& picture, int distance) {
    // Distance 0 is the last row that still belongs to the lamp, 1 the first outside it, and
    // negative distances lead inside: -4 reads row kHeight / 2 - 8.
    return picture.at(kWidth / 2, kHeight / 2 - 12 - distance);
}

/// Every slider that makes more of a glow at its top, and every other at its bottom.
const host::Settings kStrongest = {{"halationExposureThresholdHigh", 100},
                                   {"halationEdgeBlending", 100},
                                   {"halationDiffusion", 100},
                                   {"halationSaveLights", 100},
                                   {"halationPower", 100},
                                   {"halationHue", 100},
                                   {"halationDefringe", 100},
                                   {"halationOpacity", 100},
                                   {"bloomHighlightsThreshold", 100},
                                   {"bloomDiffusionDepth", 100},
                                   {"bloomImpact", 100},
                                   {"bloomAmplifyBrightness", 100},
                                   {"bloomFalloff", 0},
                                   {"bloomDetails", 0},
                                   {"bloomLightsMaskLevel", 0},
                                   {"bloomSaturation", 0}};

TEST_P(Glow, HalationIsARedOrangeHaloThatFadesOutsideAHighlight) {
    const Picture added = added_by(kHalation, Lamp().picture());
    EXPECT_GT(above_rim(added, 1)[0], 0.4);
    EXPECT_GT(above_rim(added, 1)[1], 0.1);
    // Stops at 8 because each step also reads the next pixel outward, so the fall is checked as
    // far as distance 9.
    for (int distance = 1; distance < 9; ++distance) {
        const Pixel& here = above_rim(added, distance);
        EXPECT_GT(here[0], 1.5 * here[1]) << distance;
        EXPECT_GT(here[0], above_rim(added, distance + 1)[0]) << distance;
    }
    // Both comparisons are exact: the halo has ended 20 pixels out, and the lamp's own rim gets no
    // light at all.
    EXPECT_EQ(above_rim(added, 20), grey(0));
    EXPECT_EQ(above_rim(added, 0), grey(0));
    EXPECT_TRUE(std::ranges::all_of(added.pixels, [](const Pixel& pixel) { return pixel[2] == 0; }));
}

TEST_P(Glow, BloomIsAWideGlowInTheHighlightsColour) {
    const Picture white = with(kBloom, Lamp().picture());
    // These bounds are for the whole picture, so they start from the ground's 0.125; the second
    // says that bloom still adds 0.02 where halation has ended.
    EXPECT_GT(above_rim(white, 1)[0], 0.125 + 0.2);
    EXPECT_GT(above_rim(white, 20)[0], 0.125 + 0.02);
    for (int distance = 1; distance < 30; ++distance) {
        EXPECT_GT(above_rim(white, distance)[0], above_rim(white, distance + 1)[0]) << distance;
    }
    for (const Pixel& pixel : white.pixels) ASSERT_EQ(pixel, grey(pixel[0]));
    EXPECT_EQ(above_rim(white, -4), grey(1));

    const Picture blue = Lamp{.colour = {0.25f, 0.5f, 1, 1}}.picture();
    // The lamp's channels stand at 1:2:4, so asking for more than a factor of two at each step
    // means that the glow is more saturated than the lamp itself.
    const Pixel own = above_rim(added_by(kBloom, blue), 5);
    EXPECT_GT(own[2], 2 * own[1]);
    EXPECT_GT(own[1], 2 * own[0]);
    // Without saturation the same light is spread evenly, which must raise red, the weakest
    // channel of the blue glow.
    const Pixel plain = above_rim(added_by(kBloom, blue, {{"bloomSaturation", 0}}), 5);
    EXPECT_GT(plain[0], own[0]);
    EXPECT_EQ(plain, grey(plain[0]));
}

TEST_P(Glow, IsRoundCentredAndAlikeAt1080And2160Lines) {
    const host::Settings wide = {{"halationDiffusion", 60}, {"halationPower", 80}, {"bloomAmplifyBrightness", 100}};
    for (const Look& look : kLooks) {
        for (const host::Settings& settings : {host::Settings(), wide}) {
            SCOPED_TRACE(std::string(look.enabled) + (settings.empty() ? "" : ", wide"));
            const Picture small = added_by(look, Lamp().picture(), settings);
            const Picture large = added_by(look, Lamp().picture(2), settings);
            constexpr int kX = kWidth / 2, kY = kHeight / 2;
            for (int r = 14; r < kX; ++r) {
                // Allows for an error in position rather than in value: as the glow falls outward,
                // a reading at radius r must lie between the small picture's readings slightly
                // nearer and slightly further out. On the diagonal at r = 20 these are rows kY +
                // 18 and kY + 22.
                const auto expect_at = [&](float red, int pixels_off, const char* where) {
                    EXPECT_LE(red, small.at(kX, kY + r - pixels_off)[0] + 0.005) << r << " " << where;
                    EXPECT_GE(red, small.at(kX, kY + r + pixels_off)[0] - 0.005) << r << " " << where;
                };
                // Finds the diagonal pixel whose centre is about r + 0.5 from the middle: r = 14
                // gives 14.5 / 1.414 = 10.25, so step 10, whose centre lies 14.85 away.
                const int step = static_cast<int>((r + 0.5) / std::sqrt(2));
                // The middle is the border between columns kX - 1 and kX, so the mirror of kX + r
                // is kX - 1 - r.
                EXPECT_NEAR(small.at(kX - 1 - r, kY)[0], small.at(kX + r, kY)[0], 0.005) << r;
                expect_at(small.at(kX, kY - 1 - r)[0], 0, "above");
                expect_at(small.at(kX + step, kY + step)[0], 2, "on the diagonal");
                expect_at(large.at(2 * kX, 2 * (kY + r))[0], 1, "below, at 2160 lines");
                expect_at(large.at(2 * kX, 2 * (kY - r) - 1)[0], 1, "above, at 2160 lines");
            }
        }
    }
}

TEST_P(Glow, LeavesAloneWhatHasNothingToGlow) {
    const auto scaled = [](float top) {
        Picture picture = noise(kWidth, kHeight);
        for (Pixel& pixel : picture.pixels) pixel = {pixel[0] * top, pixel[1] * top, pixel[2] * top, pixel[3]};
        return picture;
    };
    // Flat frames give halation no edge, even at level 1.7 and with every slider at its strongest.
    // The bloom threshold works in reverse: at 0 even levels near 0.99 must stay as they are. The
    // rows with zero impact have highlights to spare, yet must change nothing.
    const struct {
        Look look;
        Picture picture;
        host::Settings settings;
    } cases[] = {{kHalation, {kWidth, kHeight, grey(0.1f)}, kStrongest},
                 {kHalation, {kWidth, kHeight, grey(0.7f)}, kStrongest},
                 {kHalation, {kWidth, kHeight, grey(1.7f)}, kStrongest},
                 {kHalation, Lamp{.colour = grey(0.6f)}.picture(), {{"halationExposureThresholdLow", 70}}},
                 {kHalation, scaled(1.3f), {{kHalation.impact, 0}}},
                 {kBloom, scaled(0.59f), {}},
                 {kBloom, scaled(0.99f), {{"bloomHighlightsThreshold", 0}}},
                 {kBloom, scaled(1.3f), {{kBloom.impact, 0}}}};
    for (const auto& row : cases) {
        EXPECT_TRUE(is_near(with(row.look, row.picture, row.settings), row.picture, GetParam().precision))
            << "case " << &row - cases;
    }
}

TEST_P(Glow, MaskViewsShowTheAddedLightAndBothLooksAddUp) {
    const Picture picture = Lamp{.colour = {1, 0.875f, 0.75f, 0.5f}, .ground = {0.125f, 0.25f, 0.375f, 0}}.picture();
    Picture sum = picture;
    for (const Look& look : kLooks) {
        // Compares addresses to tell which look this is, so the loop must go over kLooks by
        // reference; a copy would never match.
        const Look& other = &look == kLooks ? kBloom : kHalation;
        const Picture added = added_by(look, picture);
        EXPECT_TRUE(is_near(with(look, picture, {{look.mask_view, true}}), added, 2e-3f));
        EXPECT_TRUE(is_near(with(look, picture, {{look.mask_view, true}, {other.enabled, true}}), added, 2e-3f));
        // The other look's mask view is set without enabling that look, so it must not change a
        // single value.
        EXPECT_TRUE(is_near(added_by(look, picture, {{other.mask_view, true}}), added, 0)) << "the other is off";
        for (size_t i = 0; i < sum.pixels.size(); ++i) {
            // Alpha is left out, so the sum keeps the picture's own. Both looks together must
            // match it, which they would not if one glowed from the light of the other.
            for (int channel = 0; channel < 3; ++channel) sum.pixels[i][channel] += added.pixels[i][channel];
        }
    }
    EXPECT_TRUE(is_near(with(kHalation, picture, {{kBloom.enabled, true}}), sum, 2e-3f));
}

TEST_P(Glow, OneBrokenPixelStaysOne) {
    for (const int scale : {1, 2}) {
        // On a dark ground it might glow; on a bright one, put the glow out around it.
        for (const float level : {0.125f, 0.875f}) {
            const Picture sound(kWidth * scale / 2, kHeight * scale, grey(level));
            const Picture expected = with(kHalation, sound, {{kBloom.enabled, true}});
            Picture broken = sound;
            const std::pair<int, float> faults[] = {{200, NAN}, {501, INFINITY}, {800, -INFINITY}};
            for (const auto& [y, value] : faults) broken.at(21, y) = grey(value);
            Picture result = with(kHalation, broken, {{kBloom.enabled, true}});
            // The results at the faulty pixels themselves are not judged; they are overwritten so
            // that the comparison covers just their surroundings.
            for (const auto& [y, value] : faults) result.at(21, y) = expected.at(21, y);
            EXPECT_TRUE(is_near(result, expected, 2e-3f)) << level << " at scale " << scale;
        }
    }
}

TEST_P(Glow, OnlyAddsFiniteLightAndKeepsAlphaOnFramesOfAnyShape) {
    host::Settings weakest = kStrongest;
    // Both impacts stay at 100 so that the looks still have work to do with the other sliders at
    // 0.
    for (auto& [name, value] : weakest) value = name == kHalation.impact || name == kBloom.impact ? 100 : 0;
    // 65504 is the largest finite half float, so the coarser quality gets inputs that it can hold.
    const float largest = GetParam().precision > 1e-4 ? 65504 : FLT_MAX;
    const float values[] = {0, -3, 0.5f, 1, 900, 0.125f, -largest, 0, 8, largest, 0.25f};
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {1001, 563}, {4000, 1}, {1, 3000}, {5, 1441}}) {
        // The channels step through the values at different paces, so extremes meet in many
        // combinations: x = 6, y = 3 gives red 0.125, green -3, blue -largest and alpha -3.
        const Picture wild = painted(width, height, [&](int x, int y) {
            return Pixel{values[(x / 3 + y) % 11], values[y / 3 % 11], values[x % 11], values[(x + y) % 4]};
        });
        for (host::Settings settings : {host::Settings(), kStrongest, weakest}) {
            settings.emplace_back(kBloom.enabled, true);
            settings.emplace_back("profileEnabled", false);  // the film's normaliser would lift negative channels
            const Picture result = with(kHalation, wild, settings);
            const auto is_sound = [](const Pixel& after, const Pixel& before) {
                // Finiteness needs its own test, since an infinite result would pass as raised.
                const auto raised = [&](int c) { return std::isfinite(after[c]) && after[c] >= before[c]; };
                return raised(0) && raised(1) && raised(2) && after[3] == before[3];
            };
            EXPECT_TRUE(std::ranges::equal(result.pixels, wild.pixels, is_sound)) << width << "x" << height;
        }
    }
}

}  // namespace
}  // namespace vorlane::test::glows
