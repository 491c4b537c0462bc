/*
 * Renders the film effect with its looks switched on together, over tiny, odd and larger frames,
 * the listed qualities and two kinds of grain. It checks that the looks combine into finite pixels
 * and really change the picture.
 */
#include <algorithm>
#include <cmath>

#include "support/Bundles.h"

namespace vorlane::test {
namespace {

/// Every look of the film bundle switched on, with the grain of one kind.
host::Settings every_look(int grain_kind) {
    host::Settings settings;
    for (const char* look : {"inputEnabled", "halationEnabled", "bloomCorrectionEnabled", "grainEnabled",
                             "vignetteEnabled", "printCorrectionEnabled", "filmBreathEnabled", "gateWeaveEnabled",
                             "expandEnabled", "colorHeadEnabled", "profileEnabled"}) {
        settings.emplace_back(look, true);
    }
    // Switching the input look on is not enough, since defringing with an amount of 0 leaves the
    // picture as it is.
    settings.emplace_back("cameraCAReductionAmount", 100);
    settings.emplace_back("grainTypeGenerator", grain_kind);
    return settings;
}

TEST(EveryLook, RendersFramesOfOddAndTinySizesWithoutAMessage) {
    const host::Bundle bundle(bundle_path("VorlaneFilm"));
    // One pixel gives filters no neighbours at all, and odd sides do not halve evenly.
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {1001, 563}}) {
        const Picture picture = noise(width, height);
        for (const Quality& quality : kQualities) {
            for (const int grain_kind : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << width << "x" << height << " at " << quality.value << ", grain " << grain_kind);
                const Picture result = render(bundle, picture, every_look(grain_kind), quality);
                // The gate weave moves alpha with the picture, so only finiteness is checked here.
                EXPECT_TRUE(std::ranges::all_of(result.pixels, [](const Pixel& pixel) {
                    return std::ranges::all_of(pixel, [](float value) { return std::isfinite(value); });
                }));
                // Guards the check above: an effect that passed the noise through untouched would
                // be finite as well.
                EXPECT_FALSE(is_near(result, picture, 0.01f)) << "the looks changed nothing";
            }
        }
    }
}

}  // namespace
}  // namespace vorlane::test
