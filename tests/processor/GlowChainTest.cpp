/*
 * Runs a bright and dark window through the base chain with halation, bloom or both, then with the
 * glows disabled again.
 */
#include "processor/Base.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

TEST(GlowChain, RunsTheGlowsThatAreIncludedForAsLongAsTheyAreEnabled) {
    const Picture window = painted(32, 8, [](int x, int) {
        return x < 16 ? Pixel{1, 1, 1, 1} : Pixel{0.125f, 0.125f, 0.125f, 1};
    });
    for (const auto& [has_halation, has_bloom] : {std::pair{true, false}, {false, true}, {true, true}}) {
        State state;
        state.print_options.cineon_print_space = false;
        state.halation_options.include = has_halation;
        state.bloom_options.include = has_bloom;
        state.halation_options.basic_size = 8;
        state.halation_options.enabled = state.bloom_options.enabled = true;
        processor::Base chain(queue(), state, false, nullptr, nullptr, false, "");
        chain.update_state(state);
        // Column 17 lies just inside the dark half, which starts at 0.125. Halation shows as red
        // well above blue, bloom as blue lifted past 0.2.
        const Pixel beside = run(chain, window).at(17, 4);
        EXPECT_EQ(beside[0] > beside[2] + 0.1f, has_halation);
        EXPECT_EQ(beside[2] > 0.2f, has_bloom);

        state.halation_options.enabled = state.bloom_options.enabled = false;
        // The same chain is updated, not rebuilt, and must return the window unchanged.
        chain.update_state(state);
        EXPECT_TRUE(is_near(run(chain, window), window, 1e-5f));
    }
}

}  // namespace
}  // namespace vorlane::test
