/*
 * Checks the halation and bloom kernels against the mixer that does both in one go. The single
 * kernels serve as the reference: their output minus the source is the light they add, and the
 * mixer has to reproduce it alone, summed or as a mask view. Most runs work in place, where a pass
 * that reads pixels it has already overwritten would give a different picture. The last test looks
 * only at the radii derived from the frame height.
 */
#include "kernels/FilmBloomKernel.h"
#include "kernels/HalationBloomMixer.h"
#include "kernels/HalationKernel.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

/// Both glows with all their passes, worked out at so many lines.
State glowing_at(float basic_size) {
    State state;
    state.halation_options.enabled = state.bloom_options.enabled = true;
    state.halation_options.basic_size = state.bloom_options.basic_size = basic_size;
    state.halation_options.edge_blending.value = state.halation_options.blue_compensation.value = 50;
    return state;
}

// Column 9 is the first dark one, right beside the bright half, so spilled light shows there
// first. The dark half has another alpha, which makes changes to alpha visible too.
const Picture kWindow = painted(18, 6, [](int x, int) {
    return x < 9 ? Pixel{1, 1, 0.75f, 1} : Pixel{0.125f, 0.25f, 0.5f, 0.5f};
});

TEST(GlowKernels, TheMixerInPlaceWithOneEffectEqualsThatEffectInPlace) {
    const auto in_place = [](auto kernel, Format format) {
        const Texture frame = upload(kWindow, format);
        kernel.process(frame, frame);
        return download(frame);
    };
    // The frame has 6 lines, so 6 works at full size and 3 at a reduced one.
    for (const auto& [lines, format] : {std::pair{6.0f, Format::rgba32float}, {3.0f, Format::rgba16float}}) {
        if (under_oclgrind() && lines == 6) continue;
        for (const bool is_halation : {true, false}) {
            // The conditional below yields the flag itself and not a copy, so the assignment
            // switches off the effect that isn't under test.
            State state = glowing_at(lines);
            (is_halation ? state.bloom_options.enabled : state.halation_options.enabled) = false;
            const Picture alone = is_halation ? in_place(HalationKernel(queue(), state), format)
                                              : in_place(FilmBloomKernel(queue(), state), format);
            // Red is 0.125 here in the source. Without this check two kernels that did nothing
            // would agree with each other.
            EXPECT_GT(alone.at(9, 3)[0], 0.2f);
            EXPECT_TRUE(is_near(in_place(HalationBloomMixer(queue(), state), format), alone, 2e-3f));
        }
    }
}

/// `picture` with the light that `glow` added to `ground` added to it as well.
Picture plus_light_of(Picture picture, const Picture& glow, const Picture& ground) {
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            // Alpha stays that of `picture`. If the glow raised 0.125 to 0.3, for example, 0.175
            // is added.
            picture.pixels[i][channel] += glow.pixels[i][channel] - ground.pixels[i][channel];
        }
    }
    return picture;
}

TEST(GlowKernels, TheMixerInPlaceAddsUpBothEffectsAndShowsTheMasksAsked) {
    // At this basic size every copy has the frame's size, so the passes read their own destination texel for texel.
    const auto in_place = [](auto kernel) {
        const Texture frame = upload(kWindow, Format::rgba16float);
        kernel.process(frame, frame);
        return download(frame);
    };
    const Picture halation = in_place(HalationKernel(queue(), glowing_at(6)));
    const Picture bloom = in_place(FilmBloomKernel(queue(), glowing_at(6)));
    const Picture black(kWindow.width, kWindow.height, {0, 0, 0, 0});
    // Added to black, the difference is the light alone, which is what a mask view shows.
    const Picture halation_light = plus_light_of(black, halation, kWindow);
    const Picture bloom_light = plus_light_of(black, bloom, kWindow);

    // One mask view hides the picture and the other effect's light as well; both together show the
    // sum of the two lights. With neither, the frame carries both.
    const struct {
        bool halation_mask_view, bloom_mask_view;
        Picture expected;
    } cases[] = {{false, false, plus_light_of(halation, bloom, kWindow)},
                 {true, false, halation_light},
                 {false, true, bloom_light},
                 {true, true, plus_light_of(halation_light, bloom, kWindow)}};
    for (const auto& [halation_mask_view, bloom_mask_view, expected] : cases) {
        State state = glowing_at(6);
        state.halation_options.mask_view.mode = halation_mask_view;
        state.bloom_options.mask_view.mode = bloom_mask_view;
        Picture mixed = in_place(HalationBloomMixer(queue(), state));
        // A mask view's alpha is the frame's; the expectations' is black's.
        if (halation_mask_view || bloom_mask_view) {
            for (size_t i = 0; i < mixed.pixels.size(); ++i) mixed.pixels[i][3] = 0;
        }
        EXPECT_TRUE(is_near(mixed, expected, 4e-3f)) << halation_mask_view << bloom_mask_view;
    }
    // These bounds keep the comparisons above from passing on effects that add no light.
    EXPECT_GT(halation_light.at(9, 3)[0], 0.2f);
    EXPECT_GT(bloom_light.at(9, 3)[1], 0.05f);
}

TEST(GlowKernels, TheMixerWithNeitherEffectIsNeutral) {
    // One mixer goes from active to off, so is_neutral() has to follow update_state() and not the
    // state it was built with. Mask views left on don't count once both effects are off.
    HalationBloomMixer mixer(queue(), glowing_at(6));
    EXPECT_FALSE(mixer.is_neutral());
    State off;
    off.halation_options.mask_view.mode = off.bloom_options.mask_view.mode = true;
    mixer.update_state(off);
    EXPECT_TRUE(mixer.is_neutral());
    EXPECT_EQ(run(mixer, kWindow), kWindow);
}

TEST(GlowKernels, LocalDiffusionShrinksWithFramesBelowTheBasicSize) {
    State state;
    state.halation_options.edge_blending.value = 60;
    // From 1080 lines up the radius holds at 3.054. At 720 it is about 0.69 of that, so the fall
    // is close to the ratio of heights, 0.67, but not equal to it. Green gets half of red.
    for (const auto& [lines, expected] : {std::pair{2160, 3.054f}, {1080, 3.054f}, {720, 2.094f}}) {
        float red = 0, green = 0;
        HalationKernel(queue(), state, blank(2, lines)).get_relations(red, green);
        EXPECT_NEAR(red, expected, 1e-3) << lines;
        EXPECT_NEAR(green, expected / 2, 1e-3) << lines;
    }
}

}  // namespace
}  // namespace vorlane::test
