/*
 * Tests the per-frame animation that film breath and gate weave apply to a state. A StateProcessor
 * remembers its place between calls, so tests of movement keep one animator and hand it a fresh
 * copy of the state for each frame. The eight animated numbers are read out in one fixed order,
 * which the centres and amplitudes in the tests follow.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "processor/StateProcessor.h"

namespace vorlane {
namespace {

using Values = std::array<float, 8>;

// The order is exposure, contrast, yellow, magenta, cyan, then the weave's two shifts and its
// angle. Expected lists rely on it, and a shorter list leaves the remaining values at 0.
Values animated_values(const State& state) {
    const auto& print = state.print_options;
    const auto& head = print.color_head;
    const auto& weave = state.gate_weave;
    return {print.exposure,  print.tonal_contrast.value, head.yellow.value, head.magenta.value,
            head.cyan.value, weave.translate_x,          weave.translate_y, weave.angle};
}

/// A state as the pages might fill it, with the animated sections switched off.
State graded() {
    State state;
    auto& print = state.print_options;
    print.exposure = 1;
    print.tonal_contrast.value = 2;
    print.color_head.yellow.value = 3;
    print.color_head.magenta.value = 4;
    print.color_head.cyan.value = 5;
    return state;
}

// Takes the state by value and uses a new animator, so the result depends on no earlier frame.
State first_frame(State state) {
    StateProcessor().process(state);
    return state;
}

/// Each value must fill its own range about its centre, and move apart from the others.
void expect_wandering(const State& from_pages, const Values& centres, const Values& amplitudes) {
    StateProcessor animator;
    std::array<std::vector<float>, 8> offsets;
    for (int frame = 0; frame < 6000; ++frame) {
        // Copied anew for each frame, since process changes the state in place and the movement
        // would otherwise pile up.
        State state = from_pages;
        animator.process(state);
        const Values values = animated_values(state);
        // Scales each movement to its amplitude, so a full swing runs from -1 to 1 for every
        // value.
        for (size_t i = 0; i < 8; ++i) offsets[i].push_back((values[i] - centres[i]) / amplitudes[i]);
    }
    for (size_t i = 0; i < 8; ++i) {
        // Allows -1.001 to -0.949: the value must come within about 5% of its full amplitude and
        // may hardly pass it.
        EXPECT_NEAR(std::ranges::min(offsets[i]), -0.975, 0.026) << "value " << i;
        EXPECT_NEAR(std::ranges::max(offsets[i]), 0.975, 0.026) << "value " << i;
        for (size_t j = 0; j < i; ++j) {
            const auto close = [](float a, float b) { return std::abs(a - b) < 0.01f; };
            // Two values count as moving together only if all 6000 pairs lie within 0.01, so one
            // clearly different frame is enough.
            EXPECT_FALSE(std::ranges::equal(offsets[i], offsets[j], close)) << "values " << i << " and " << j;
        }
    }
}

TEST(StateProcessor, LeavesTheGradeAloneWhileNothingIsAnimated) {
    StateProcessor animator;
    for (int frame = 0; frame < 5; ++frame) {
        State state = graded();
        // Stale weave numbers must not survive: with the weave off, the angle goes back to 0 and
        // the scale to 1.
        state.gate_weave.scale = state.gate_weave.angle = 7;
        animator.process(state);
        EXPECT_EQ(animated_values(state), (Values{1, 2, 3, 4, 5, 0, 0, 0}));
        EXPECT_EQ(state.gate_weave.scale, 1);
    }
}

TEST(StateProcessor, MovesEachValueByItsAmplitudeAndTheImpacts) {
    State state = graded();
    state.film_breath.enabled = state.gate_weave.enabled = true;
    state.film_breath.impact.value = state.gate_weave.impact.value = 50;
    state.gate_weave.translate_curve_y.impact.value = 80;
    state.output.opacity.value = 40;
    const Values amplitudes{0.01f, 0.2f, 0.25f, 0.25f, 0.25f, 0.00005f, 0.0004f, 0.0001f};
    expect_wandering(state, {1, 2, 3, 4, 5}, amplitudes);

    state.print_options.enabled = false;
    // Disabling the print moves the centres of exposure and contrast from 1 and 2 to 0, while
    // their swings keep the same amplitudes.
    expect_wandering(state, {0, 0, 3, 4, 5}, amplitudes);

    state.print_options.color_head.enabled = false;
    expect_wandering(state, {}, amplitudes);
}

TEST(StateProcessor, PutsSwitchedOffSectionsBackToTheirDefaults) {
    State state = graded();
    state.print_options.enabled = false;
    state.print_options.color_head.enabled = state.print_options.color_head.include = false;
    state = first_frame(state);
    EXPECT_EQ(animated_values(state), Values{});
    // The colour head returns to its defaults as a whole, switches included, while the print keeps
    // its enabled switch off.
    EXPECT_TRUE(state.print_options.color_head.enabled && state.print_options.color_head.include);
    EXPECT_FALSE(state.print_options.enabled);
}

TEST(StateProcessor, FollowsEachSectionsOwnPeriodAndLength) {
    State from_pages;
    from_pages.film_breath.enabled = from_pages.gate_weave.enabled = true;
    StateProcessor animator;
    State earlier = from_pages;
    // One frame runs with the default settings first, so the zero expected at frame 0 below shows
    // that changed settings start the cycle over.
    animator.process(earlier);

    from_pages.film_breath.period = from_pages.film_breath.length = 2;
    from_pages.gate_weave.period = 1;
    from_pages.gate_weave.length = 3;
    for (int frame = 0; frame < 13; ++frame) {
        State state = from_pages;
        animator.process(state);
        const auto& weave = state.gate_weave;
        // hypot is 0 only when both values are. Period 2 times length 2 gives rest at frames 0, 4,
        // 8 and 12; the weave's 1 times 3 gives it at 0, 3, 6, 9 and 12.
        EXPECT_EQ(std::hypot(state.print_options.exposure, state.print_options.tonal_contrast.value) == 0,
                  frame % 4 == 0);
        EXPECT_EQ(std::hypot(weave.translate_x, weave.angle) == 0, frame % 3 == 0);
    }
}

TEST(StateProcessor, ZoomsByTheLargestMovement) {
    State state;
    auto& weave = state.gate_weave;
    weave.enabled = true;
    weave.translate_curve_y.impact.value = 100;
    EXPECT_FLOAT_EQ(first_frame(state).gate_weave.scale, 1 / 1.05f);

    // With both shifts at 0 the rotation alone decides the zoom.
    weave.translate_curve_x.impact.value = weave.translate_curve_y.impact.value = 0;
    weave.rotate.impact.value = 100;
    state.output.opacity.value = 50;
    EXPECT_FLOAT_EQ(first_frame(state).gate_weave.scale, 1 / 1.00500017f);

    // The rotation stays at 100, so the scale of 1 comes from the switch.
    weave.auto_zoom = false;
    EXPECT_EQ(first_frame(state).gate_weave.scale, 1);
}

}  // namespace
}  // namespace vorlane
