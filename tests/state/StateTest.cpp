/*
 * Pins what State's getters return for hand-computed settings, and how CLutFile keeps its strings.
 * The slider table walks a default State, moves a copy of each slider to 0 and to 100 and compares
 * the normalized value; the next test checks derived values at their defaults. The CLutFile tests
 * cover unset strings, a hash used for the wrong kind of string, and files filled from several
 * threads.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "state/State.h"

namespace vorlane {
namespace {

TEST(State, MapsEachSliderIntoTheRangeOfItsKernel) {
    const State s;
    const auto& print = s.print_options;
    const auto& head = print.color_head;
    const auto& halation = s.halation_options;
    const struct {
        const char* name;
        State::Limits slider;
        float at_0, at_100;
    } cases[] = {
        {"temperature", s.input.wb.temperature, 0, 0.8f},
        {"tint", s.input.wb.tint, 0, 0.8f},
        {"details", s.input.ca_reduction.details, 0, 6},
        {"tonal contrast, beyond its bound", print.tonal_contrast, 0, 1},
        {"colour density", print.color_density, 0, 1},
        {"yellow, beyond its bound", head.yellow, 0, 2},
        {"resolution, reversed", s.grain_options.resolution_factor, 8, 0.01f},
        {"source limiter", halation.exposure.low, 0, 0.95f},
        {"background gain", halation.exposure.high, 0.05f, 1},
        {"power", halation.power, -0.5f, 2},
        {"global diffusion", halation.global_diffusion, 0, 1.5f},
        {"amplify", s.bloom_options.bloom.brightness_amplify, 0, 1.1f},
        {"ratio", s.vignette_options.ratio, 0.5f, 1},
        {"equal bounds", {0, 5, 5, 0.25f, 1}, 0.25f, 0.25f},
    };
    // Binding by value copies the row, so the slider can be moved while the table stays const.
    for (auto [name, slider, at_0, at_100] : cases) {
        slider.value = 0;
        EXPECT_NEAR(slider.get_normalized_value(), at_0, 1e-6) << name;
        slider.value = 100;
        EXPECT_NEAR(slider.get_normalized_value(), at_100, 1e-6) << name;
    }
}

TEST(State, DerivesTheKernelsValues) {
    const State s;
    EXPECT_FLOAT_EQ(s.expand.whites.get_normalized_value(), 1);
    EXPECT_FLOAT_EQ(s.grain_options.scale.get_value(), 1);
    EXPECT_FLOAT_EQ((State::Segment{12, 1, 12}.get_value()), 2);
    EXPECT_FLOAT_EQ(s.grain_options.amount.get_effective_value(), 0.3408f);
    EXPECT_FLOAT_EQ(s.bloom_options.bloom.thresholds.get_upper(), 0.6f);
    EXPECT_FLOAT_EQ(s.bloom_options.bloom.get_diffusion_depth(), 8.4f);
    EXPECT_FLOAT_EQ(s.bloom_options.get_smoothness(), 25.2f);
    EXPECT_FLOAT_EQ(s.vignette_options.gradient.get_start(), -0.5f);
    EXPECT_FLOAT_EQ(s.vignette_options.gradient.get_end(), 1.5f);
    EXPECT_EQ(s.film_breath.color.get_range(), std::pair(-0.5f, 0.5f));
}

TEST(CLutFile, HasNoStringsUntilTheyAreSet) {
    State::CLutFile file;
    // The joined string is empty only if all three are.
    EXPECT_EQ(file.get_id() + file.get_path() + file.get_cache_dir(), "");

    file.set_id("abc");
    EXPECT_EQ(file.id_hash, 4220206313085259313u);
    // This hash belongs to a known string, but one stored as an identifier, so looking it up as a
    // path must find nothing.
    file.path_hash = file.id_hash;
    EXPECT_EQ(file.get_path(), "") << "an identifier must not pass for a path";
}

TEST(CLutFile, KeepsTheStringsOfEveryThread) {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        // The index is captured by value because the loop goes on changing it. It makes the
        // identifiers unique, from "0:0" to "3:1999".
        threads.emplace_back([thread] {
            for (int i = 0; i < 2000; ++i) {
                const auto id = std::to_string(thread) + ":" + std::to_string(i);
                State::CLutFile file;
                file.set(id, "/luts/" + id);
                file.set_cache_dir("/cache/" + id);

                // Reading through a copy checks that the strings can be reached from it too. A
                // failed ASSERT leaves only this thread's lambda.
                const auto copy = file;
                ASSERT_EQ(copy.get_id(), id);
                ASSERT_EQ(copy.get_path(), "/luts/" + id);
                ASSERT_EQ(copy.get_cache_dir(), "/cache/" + id);
            }
        });
    }
}

}  // namespace
}  // namespace vorlane
