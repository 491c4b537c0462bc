/*
 * Renders a noise picture through the blur effect at the listed qualities and compares it with a
 * reference Gaussian that has one sigma per channel.
 */
#include "support/Blurs.h"
#include "support/Bundles.h"

namespace vorlane::test {
namespace {

TEST(BlurMode, BlursFastByTheRedRadiusOrTheLegacyWayByEachChannelsOwn) {
    const host::Bundle bundle(bundle_path("VorlaneBlur"));
    const Picture picture = noise(45, 23);
    // Sigmas are for red, green, blue and alpha. The legacy way halves a radius, so 2.2 gives 1.1,
    // and leaves alpha sharp, while the fast way blurs alpha too.
    const std::pair<host::Settings, std::array<float, 4>> cases[] = {
        {{}, {4 * kFastSigma, 4 * kFastSigma, 4 * kFastSigma, 4 * kFastSigma}},
        {{{"blurGang", false}, {"blurRRadius", 0}, {"blurGRadius", 9}}, {}},
        {{{"blurLegacy", true}, {"blurGang", false}, {"blurRRadius", 1}, {"blurGRadius", 0}, {"blurBRadius", 2.2}},
         {0.5f, 0, 1.1f, 0}},
        {{{"blurLegacy", true}, {"blurGRadius", 2.2}}, {1.1f, 1.1f, 1.1f, 0}},  // ganged
        {{{"blurEnabled", false}}, {}},
    };
    for (const auto& [settings, sigmas] : cases) {
        for (const Quality& quality : kQualities) {
            EXPECT_TRUE(is_near(render(bundle, picture, settings, quality), gaussian_of(picture, sigmas), 4e-3f))
                << testing::PrintToString(settings) << " at " << quality.value;
        }
    }
}

}  // namespace
}  // namespace vorlane::test
