/*
 * Checks that a default film is neutral with the Cineon print space off and not neutral with it
 * on.
 */
#include <gtest/gtest.h>

#include "processor/Film.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

TEST(Film, RunsNoPassWithoutProfilesOnTheLinearPrint) {
    State state;
    state.print_options.cineon_print_space = false;
    EXPECT_TRUE(processor::Film(queue(), state).is_neutral());

    state.print_options.cineon_print_space = true;
    EXPECT_FALSE(processor::Film(queue(), state).is_neutral());
}

}  // namespace
}  // namespace vorlane::test
