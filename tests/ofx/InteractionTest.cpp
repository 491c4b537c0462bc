/*
 * Builds an effect instance for a chosen set of features, writes its parameters and compares the
 * State of a frame with what those parameters should produce. Each Effect is made from a Rig,
 * which fixes the features. Values go in through set, which acts as a user's edit, or through
 * store on a parameter, which changes the value without reporting it; frame then yields the State
 * to inspect. Tables pair parameter names with field accessors, so that one loop covers many
 * controls. One test runs the pages directly on a State instead, and the last two mix edits and
 * renders across threads.
 */
#include <cmath>
#include <future>

#include <gmock/gmock.h>

#include "ofx/Rig.h"
#include "ofx/plugin/Controls.h"
#include "ofx/plugin/Pages.h"
#include "support/Catalogues.h"

namespace vorlane::test {
namespace {

/// The sections that an instance with these features includes.
std::string included(Group group) {
    const Rig rig(group);
    const State state = Effect(rig).frame();
    // Camera and defringe count only while input.enabled is set too, so mask 0x6 gives an empty
    // result. The other rows read their include flag alone, which means that for 0x40, media
    // without print, the plugin itself has to leave print_media.include unset.
    const std::pair<bool, const char*> sections[] = {
        {state.input.include, "input"},
        {state.input.enabled && state.input.camera.include, "camera"},
        {state.input.enabled && state.input.ca_reduction.include, "defringe"},
        {state.film.include, "film"},
        {state.expand.include, "expand"},
        {state.print_options.include, "print"},
        {state.print_options.print_media.include, "media"},
        {state.print_options.color_head.include, "head"},
        {state.grain_options.include, "grain"},
        {state.halation_options.include, "halation"},
        {state.bloom_options.include, "bloom"},
        {state.vignette_options.include, "vignette"},
        {state.output.false_colors.include, "zones"},
        {state.film_breath.include, "breath"},
        {state.gate_weave.include, "weave"},
        {state.output.include, "output"},
        {state.blur.include, "blur"},
        {state.color_checker.include, "chart"},
    };
    std::string names;
    for (const auto& [is_included, name] : sections) {
        // The separator goes before each name except the first, so input and camera become "input
        // camera" with no space at either end, as the exact comparison requires.
        if (is_included) names += (names.empty() ? "" : " ") + std::string(name);
    }
    return names;
}

TEST(Interaction, IncludesTheSectionsOfItsMask) {
    // The table pins dependencies as well as single bits: 0x2 and 0x4 show nothing without 0x1,
    // 0x40 shows nothing without 0x20, and 0x4000 alone brings in print and head along with
    // breath. The expected names must follow the order of the sections array in included.
    const std::pair<uint32_t, const char*> cases[] = {
        {0x0, ""},
        {0x1, "input"},
        {0x3, "input camera"},
        {0x5, "input defringe"},
        {0x6, ""},
        {0x8, "film"},
        {0x10, "expand"},
        {0x20, "print"},
        {0x40, ""},
        {0x60, "print media"},
        {0x80, "head"},
        {0x100, "grain"},
        {0x200, "halation"},
        {0x800, "bloom"},
        {0x1000, "vignette"},
        {0x2000, "zones"},
        {0x4000, "print head breath"},
        {0x8000, "weave"},
        {0x10000, "output"},
        {0x20000, ""},
        {0x40000, "blur"},
        {0x80000, "chart"},
    };
    // The hex flag makes a failing mask print in the notation of the table.
    for (const auto& [mask, sections] : cases) EXPECT_EQ(included(Group{mask}), sections) << std::hex << mask;
}

TEST(Interaction, EachSliderFeedsItsFieldAtTheRenderTime) {
    // A row's place decides the value that its slider receives, so adding a row shifts the values
    // of the others; the expectations are computed the same way and follow along.
    const std::pair<const char*, ofx::Field<float>> sliders[] = {
        {"cameraCAReductionAmount", STATE_FIELD(input.ca_reduction.amount.value)},
        {"cameraCAReductionDetails", STATE_FIELD(input.ca_reduction.details.value)},
        {"inputTemperature", STATE_FIELD(input.wb.temperature.value)},
        {"inputTint", STATE_FIELD(input.wb.tint.value)},
        {"indexISO", STATE_FIELD(film.iso_index)},
        {"blackPoint", STATE_FIELD(expand.blacks.value)},
        {"whitePoint", STATE_FIELD(expand.whites.value)},
        {"printIndexISO", STATE_FIELD(print_options.print_media.iso_index)},
        {"printCorrectionExposure", STATE_FIELD(print_options.exposure)},
        {"printCorrectionContrast", STATE_FIELD(print_options.tonal_contrast.value)},
        {"printCorrectionColorDensity", STATE_FIELD(print_options.color_density.value)},
        {"printCorrectionSaturation", STATE_FIELD(print_options.saturation.value)},
        {"slideColorHeadYellow", STATE_FIELD(print_options.color_head.yellow.value)},
        {"slideColorHeadMagenta", STATE_FIELD(print_options.color_head.magenta.value)},
        {"slideColorHeadCyan", STATE_FIELD(print_options.color_head.cyan.value)},
        {"colorHeadPreserveExposure", STATE_FIELD(print_options.color_head.preserve_exposure.value)},
        {"colorHeadImpact", STATE_FIELD(print_options.color_head.blending.opacity.value)},
        {"grainSizeScale", STATE_FIELD(grain_options.scale.value)},
        {"grainAmount", STATE_FIELD(grain_options.amount.value)},
        {"grainResolutionFactor", STATE_FIELD(grain_options.resolution_factor.value)},
        {"grainShadows", STATE_FIELD(grain_options.shadows.value)},
        {"grainMidtones", STATE_FIELD(grain_options.midtones.value)},
        {"grainHighlights", STATE_FIELD(grain_options.highlights.value)},
        {"grainColorAmount", STATE_FIELD(grain_options.color.value)},
        {"grainClusterSize", STATE_FIELD(grain_options.cluster_size)},
        {"halationExposureThresholdLow", STATE_FIELD(halation_options.exposure.low.value)},
        {"halationExposureThresholdHigh", STATE_FIELD(halation_options.exposure.high.value)},
        {"halationEdgeBlending", STATE_FIELD(halation_options.edge_blending.value)},
        {"halationDiffusion", STATE_FIELD(halation_options.local_diffusion.value)},
        {"halationSaveLights", STATE_FIELD(halation_options.global_diffusion.value)},
        {"halationPower", STATE_FIELD(halation_options.power.value)},
        {"halationHue", STATE_FIELD(halation_options.hue.value)},
        {"halationDefringe", STATE_FIELD(halation_options.blue_compensation.value)},
        {"halationOpacity", STATE_FIELD(halation_options.opacity.value)},
        {"bloomHighlightsThreshold", STATE_FIELD(bloom_options.bloom.thresholds.upper_value)},
        {"bloomFalloff", STATE_FIELD(bloom_options.falloff.value)},
        {"bloomDetails", STATE_FIELD(bloom_options.edges_mask.details_radius.value)},
        {"bloomDiffusionDepth", STATE_FIELD(bloom_options.bloom.diffusion_amount.value)},
        {"bloomAmplifyBrightness", STATE_FIELD(bloom_options.bloom.brightness_amplify.value)},
        {"bloomLightsMaskLevel", STATE_FIELD(bloom_options.lights_mask_level.value)},
        {"bloomSaturation", STATE_FIELD(bloom_options.saturation.value)},
        {"bloomImpact", STATE_FIELD(bloom_options.impact.value)},
        {"vignetteExposure", STATE_FIELD(vignette_options.exposure.value)},
        {"vignetteGradientSize", STATE_FIELD(vignette_options.gradient.size.value)},
        {"vignetteGradientFeather", STATE_FIELD(vignette_options.gradient.feather.value)},
        {"vignetteRatio", STATE_FIELD(vignette_options.ratio.value)},
        {"filmBreathPeriod", STATE_FIELD(film_breath.period)},
        {"filmBreathExposure", STATE_FIELD(film_breath.exposure.impact.value)},
        {"filmBreathContrast", STATE_FIELD(film_breath.contrast.impact.value)},
        {"filmBreathColor", STATE_FIELD(film_breath.color.impact.value)},
        {"filmBreathImpact", STATE_FIELD(film_breath.impact.value)},
        {"gateWeavePeriod", STATE_FIELD(gate_weave.period)},
        {"gateWeaveOffset_x", STATE_FIELD(gate_weave.translate_curve_x.impact.value)},
        {"gateWeaveOffset_y", STATE_FIELD(gate_weave.translate_curve_y.impact.value)},
        {"gateWeaveRotate", STATE_FIELD(gate_weave.rotate.impact.value)},
        {"gateWeaveImpact", STATE_FIELD(gate_weave.impact.value)},
        {"outputImpact", STATE_FIELD(output.opacity.value)},
        {"blurRRadius", STATE_FIELD(blur.red_radius.value)},
        {"blurGRadius", STATE_FIELD(blur.green_radius.value)},
        {"blurBRadius", STATE_FIELD(blur.blue_radius.value)},
    };
    const Rig rig(kAllFeatures);
    Effect effect(rig);
    // Every slider gets a value of its own within its range, so that crossed wires show; before, its minimum.
    const auto value_at = [&](const std::string& name, double share) {
        // The range comes from the parameter's own properties, so the table needs no numbers: for
        // a range of 0 to 100, share 0 gives 0 and share 0.5 gives 50. Whole-number sliders are
        // rounded, because the value expected later must be one that they can hold.
        const host::Parameter& slider = effect.parameter(name);
        const double min = slider.properties.numbers(kOfxParamPropMin).at(0);
        const double value = min + (slider.properties.numbers(kOfxParamPropMax).at(0) - min) * share;
        return slider.is_whole() ? std::round(value) : value;
    };
    // Spreads the rows evenly strictly between 0 and 1. With three rows the shares would be 1/4,
    // 2/4 and 3/4, so before rounding no slider lands on its minimum, which is the value of the
    // earlier key, or on its maximum.
    const auto share_of = [&](int index) { return (index + 1.0) / (std::size(sliders) + 1); };
    // The row number advances inside the second store, once per row. The checking loop below
    // repeats the same pattern, and both must step alike or the expected shares would belong to
    // other rows.
    for (int index = 0; const auto& [name, field] : sliders) {
        effect.parameter(name).store(value_at(name, 0), 0);
        effect.parameter(name).store(value_at(name, share_of(index++)), 10);
    }

    // Frame 9 lies just before the key at 10 and must still show the key at 0. A plugin that read
    // its parameters at some fixed time, or at the latest key, would fail one of the two
    // comparisons.
    State before = effect.frame(9);
    State after = effect.frame(10);
    for (int index = 0; const auto& [name, field] : sliders) {
        // The fields are floats while the host's numbers are doubles, and EXPECT_EQ is exact. The
        // expected value therefore goes through the same narrowing; a double 0.1 would not equal a
        // float 0.1.
        EXPECT_EQ(field(before), static_cast<float>(value_at(name, 0))) << name;
        EXPECT_EQ(field(after), static_cast<float>(value_at(name, share_of(index++)))) << name;
    }
}

TEST(Interaction, EachSwitchFeedsItsField) {
    // Some switches end in a field that their name does not suggest: inputEnabled feeds the
    // enabled flag of ca_reduction, not that of input, and profileEnabled feeds film.
    const std::pair<const char*, ofx::Field<bool>> switches[] = {
        {"inputEnabled", STATE_FIELD(input.ca_reduction.enabled)},
        {"profileEnabled", STATE_FIELD(film.enabled)},
        {"expandEnabled", STATE_FIELD(expand.enabled)},
        {"printCorrectionFilmEmulation", STATE_FIELD(print_options.print_film_emulation)},
        {"printCorrectionEnabled", STATE_FIELD(print_options.enabled)},
        {"colorHeadGang", STATE_FIELD(print_options.color_head.colors_gang)},
        {"colorHeadEnabled", STATE_FIELD(print_options.color_head.enabled)},
        {"grainIsClustered", STATE_FIELD(grain_options.is_clustered)},
        {"grainEnabled", STATE_FIELD(grain_options.enabled)},
        {"halationMaskMode", STATE_FIELD(halation_options.mask_view.mode)},
        {"halationEnabled", STATE_FIELD(halation_options.enabled)},
        {"bloomMaskMode", STATE_FIELD(bloom_options.mask_view.mode)},
        {"bloomCorrectionEnabled", STATE_FIELD(bloom_options.enabled)},
        {"vignettePositionInteraction", STATE_FIELD(vignette_options.position.in_progress)},
        {"vignetteEnabled", STATE_FIELD(vignette_options.enabled)},
        {"filmBreathEnabled", STATE_FIELD(film_breath.enabled)},
        {"gateWeaveKeepSize", STATE_FIELD(gate_weave.auto_zoom)},
        {"gateWeaveEnabled", STATE_FIELD(gate_weave.enabled)},
        {"falseColorEnabled", STATE_FIELD(output.false_colors.enabled)},
        {"blurGang", STATE_FIELD(blur.gang)},
        {"blurEnabled", STATE_FIELD(blur.enabled)},
        {"blurLegacy", STATE_FIELD(blur.legacy)},
        {"cc_Enabled", STATE_FIELD(color_checker.enabled)},
    };
    const Rig rig(kAllFeatures);
    // Each switch gets a fresh effect, so a value left by an earlier row cannot influence the
    // next.
    for (const auto& [name, field] : switches) {
        // Without film breath, the animator replaces a colour head that is off by the default one.
        Effect effect(rig, {{"filmBreathEnabled", true}});
        // Both positions are tried, since a field that was never wired could match one of them by
        // its default.
        for (const bool on : {true, false}) {
            effect.set(name, on);
            State state = effect.frame();
            EXPECT_EQ(field(state), on) << name;
        }
    }
}

TEST(Interaction, EachChoiceFeedsItsFieldAndAPositionOutsideItsListReadsAsTheFirst) {
    const std::pair<const char*, ofx::Field<int>> choices[] = {
        {"colorMode", STATE_FIELD(expand.value.mode)},
        {"grainResolutionType", STATE_FIELD(grain_options.resolution_type)},
        {"grainTypeGenerator", STATE_FIELD(grain_options.type)},
        {"sizeSelector", STATE_FIELD(export_options.options.resolution)},
        {"cc_Selector", STATE_FIELD(color_checker.type)},
    };
    const Rig rig(kAllFeatures);
    for (const auto& [name, field] : choices) {
        Effect effect(rig);
        const int count = std::ssize(effect.options(name));
        // With three options the pairs are 0 to 0, 2 to 2, 3 to 0, 1 to 1 and -1 to 0. Position 1
        // comes between the two outside positions so that the state has to return to 0 for -1
        // instead of still being there. The list needs at least two options for this.
        for (const auto& [position, value] : {std::pair{0, 0}, {count - 1, count - 1}, {count, 0}, {1, 1}, {-1, 0}}) {
            // A bare store places a position outside the list without a change report, so the
            // fallback has to happen when the frame reads the parameter.
            effect.parameter(name).store(position);
            State state = effect.frame();
            EXPECT_EQ(field(state), value) << name << " at " << position;
        }
    }
}

TEST(Interaction, TheCentreAndTheInvertedSwitchFeedTheirFields) {
    const Rig rig(kAllFeatures);
    Effect effect(rig);
    // Establishes that the flag starts as true, so the false further down can only come from the
    // switch, whose sense is inverted: disabling the transform clears camera_profile.
    EXPECT_TRUE(effect.frame().export_options.enabled.camera_profile);

    // Both coordinates are exact in binary, so they survive the conversion to float and can be
    // compared without a tolerance. They differ from each other, which would expose swapped axes.
    effect.set({{"vignettePosition", {0.25, -0.5}}, {"exportDisableInputTransform", true}});
    const State state = effect.frame();
    EXPECT_EQ(state.vignette_options.position.coord.x, 0.25f);
    EXPECT_EQ(state.vignette_options.position.coord.y, -0.5f);
    EXPECT_FALSE(state.export_options.enabled.camera_profile);
}

TEST(Interaction, AMissingParameterSwitchesALookOffAndLeavesOtherFieldsAlone) {
    // The accessors yield references here, unlike in the tables above, because the test writes
    // through them before it reads.
    const ofx::Field<bool&> switched_off[] = {
        STATE_FIELD(input.ca_reduction.enabled),
        STATE_FIELD(print_options.enabled),
        STATE_FIELD(print_options.print_film_emulation),
        STATE_FIELD(grain_options.enabled),
        STATE_FIELD(halation_options.enabled),
        STATE_FIELD(halation_options.mask_view.mode),
        STATE_FIELD(bloom_options.enabled),
        STATE_FIELD(vignette_options.enabled),
        STATE_FIELD(vignette_options.mask_view.mode),
        STATE_FIELD(vignette_options.position.in_progress),
        STATE_FIELD(film_breath.enabled),
        STATE_FIELD(gate_weave.enabled),
        STATE_FIELD(gate_weave.auto_zoom),
    };
    State state;
    // Everything starts as the opposite of what is expected, so a false at the end proves that a
    // page wrote the field.
    for (const auto& field : switched_off) field(state) = true;
    state.output.false_colors.enabled = state.blur.enabled = true;
    // The same odd value goes into two fields with different outcomes: bloom impact must keep its
    // 7, whereas output opacity must be replaced by 100.
    state.output.opacity.value = state.bloom_options.impact.value = 7;
    state.color_checker.type = state.expand.value.mode = 1;

    // No effect stands behind these pages, and they receive empty arguments in place of
    // parameters. The calls nest, so each page runs update_selectors first, then changed_param,
    // then update_state, and its result is the input of the next page.
    for (const auto& page : ofx::make_pages_to_dispatch({.group = kAllFeatures})) {
        state = page->update_state(page->changed_param(page->update_selectors(state, {}, ""), {}, ""), {});
    }

    // The accessors carry no name to print, so the address of the element minus the start of the
    // array gives its index: row 3 is the enabled flag of grain_options.
    for (const auto& field : switched_off) EXPECT_FALSE(field(state)) << "row " << &field - switched_off;
    // False colours and blur were set to true above and must survive. Film and expand were not
    // touched by this test, yet must be on at the end.
    EXPECT_TRUE(state.output.false_colors.enabled && state.blur.enabled && state.film.enabled && state.expand.enabled);
    EXPECT_EQ(state.bloom_options.impact.value, 7);
    EXPECT_EQ(state.output.opacity.value, 100);
    EXPECT_EQ(state.input.ca_reduction.amount.value, 0);
    // The chart type and the expand mode started at 1, so a selector without a parameter has to go
    // back to the first position.
    EXPECT_EQ(state.color_checker.type, 0);
    EXPECT_EQ(state.expand.value.mode, 0);
    EXPECT_EQ(state.export_options.options.resolution, 0);
}

TEST(Interaction, BreathMovesAroundTheSliderAndDoesNotPileUp) {
    const Rig rig(Group::film_breath, Group::film_breath);
    Effect effect(rig, {{"printCorrectionExposure", 1.0}, {"filmBreathExposure", 100.0}});
    std::vector<float> exposures;
    // All 200 frames come from one effect, in order. If a frame's offset were added to the
    // previous frame's exposure instead of the slider's value, the sum could wander away from 1.
    for (int frame = 0; frame < 200; ++frame) exposures.push_back(effect.frame(frame).print_options.exposure);

    // The band of 0.7 to 1.3 catches drift, and the spread checked next catches the opposite
    // failure: a breath that does nothing would pass the first check with 1 in every frame.
    EXPECT_THAT(exposures, testing::Each(testing::FloatNear(1, 0.3f)));
    EXPECT_GT(std::ranges::max(exposures) - std::ranges::min(exposures), 0.05f);
}

TEST(Interaction, AThumbnailDoesNotBreathe) {
    const Rig rig(Group::film_breath, Group::film_breath);
    Effect effect(rig, {{"printCorrectionExposure", 1.0}});
    // Calls the plugin's update_state itself, since the thumbnail flag is an argument of that
    // call.
    const State::Print print = effect.plugin().update_state({.is_for_thumbnail = true}).print_options;

    EXPECT_EQ(print.exposure, 1);
    EXPECT_EQ(print.color_head.yellow.value, 0);
    // An ordinary frame of the same effect does differ from 1, so the values above are unmoved
    // because of the thumbnail and not because the breath was off.
    EXPECT_NE(effect.frame().print_options.exposure, 1);
}

TEST(Interaction, AChangeMayOverlapARender) {
    // The film is added before the effect exists, so that each render can be expected to find it.
    Catalogues catalogues(kRigId);
    catalogues.add_film({.id = "stock"});
    const Rig rig(kAllFeatures);
    Effect effect(rig);
    // The lambda uses the effect by reference. This holds even when an assertion below returns
    // early, because the future of std::async waits for its task when destroyed, and it is
    // destroyed before the effect.
    auto editing = std::async(std::launch::async, [&] {
        for (int edit = 0; edit < 300; ++edit) {
            // Even edits choose the camera and odd ones rec_2020_g22, so the source changes with
            // each step. Every fifth edit also refreshes, which makes 60 refreshes in 300 edits.
            effect.set("inputSource", edit % 2 ? "rec_2020_g22" : "camera");
            if (edit % 5 == 0) effect.refresh();
        }
    });
    // The short wait is both the test for the end and the pause between renders.
    while (editing.wait_for(std::chrono::microseconds(50)) != std::future_status::ready) {
        const State state = effect.frame();
        // Type and identifier are separate fields that change together. A state copied halfway
        // through an edit could pair the camera type with the identifier of the other space.
        ASSERT_EQ(state.input.space.type == VRLN_CameraSpace, state.input.space.id == "camera");
        ASSERT_EQ(state.film.profile.get_id(), "stock");
    }
    // Rethrows an exception from the editing thread, which would otherwise be lost with the
    // future.
    editing.get();
}

TEST(Interaction, TheHostMayWaitForItsOtherThreadsInsideAWrite) {
    struct ThreadedEffect : Effect {
        using Effect::Effect;

        OfxStatus report_change(const std::string& name, const char* reason, OfxTime time) override {
            // The frame comes first, so a render has to complete while the change is still
            // unreported. The qualified call then reaches the base version and does not recurse
            // into this override.
            const auto render_and_report = [&] {
                frame();
                return Effect::report_change(name, reason, time);
            };
            // The calling thread blocks until the other one has rendered and reported. If the
            // plugin held a lock here that a render also needs, neither thread could go on and the
            // test would hang.
            return std::async(std::launch::async, render_and_report).get();
        }
    };
    const Rig rig(kAllFeatures);
    ThreadedEffect effect(rig);
    effect.set({{"blurRRadius", 9}, {"inputSource", "camera"}});
    effect.refresh();

    // Blue follows although only red was set, which shows that the linked sliders still work when
    // the report arrives on another thread.
    EXPECT_EQ(effect.frame().blur.blue_radius.value, 9);
}

}  // namespace
}  // namespace vorlane::test
