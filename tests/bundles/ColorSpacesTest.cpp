#include <cmath>

#include <gtest/gtest.h>

#include "support/Bundles.h"

namespace vorlane::test {
namespace {

class ColorSpaces : public testing::Test {
protected:
    /// What becomes of a flat grey frame, away from the false colours' legend and scale.
    Pixel from_grey(float grey, const host::Settings& settings) {
        return render(bundle_, Picture(64, 36, {grey, grey, grey, 1}), settings).at(32, 18);
    }

    const host::Bundle bundle_{bundle_path("VorlaneFilm")};
};

TEST_F(ColorSpaces, TheLooksWorkInTheWorkingSpaceAndTheResultReturnsToTheSources) {
    const Picture source = noise(12, 8);
    EXPECT_TRUE(is_near(render(bundle_, source, {{"inputSource", "apple_gamma"}}), source, 1e-5f));

    const host::Settings expanded = {{"inputSource", "apple_gamma"}, {"expandEnabled", true}, {"blackPoint", 20}};
    EXPECT_NEAR(from_grey(0.5f, expanded)[1], std::pow((std::pow(0.5, 2 / 2.2) - 0.2) / 0.8, 2.2 / 2), 1e-5);
}

TEST_F(ColorSpaces, FalseColoursJudgeTheWorkingSpace) {
    // A grey of 0.36 lies in zone 5, but with a gamma of 2 it stands for 0.395, in the green zone 6.
    const Pixel zone = from_grey(0.36f, {{"inputSource", "apple_gamma"}, {"falseColorEnabled", true}});
    const Pixel green{0.48f, 0.70f, 0.35f};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(zone[k], std::pow(green[k], 2.2 / 2), 1e-5);
}

TEST_F(ColorSpaces, TheCineonPrintEncodesTheFrameAsFilmLogWhileThePrintIsOn) {
    host::Settings settings = {{"printProfileList", "Cineon Film Log"}};
    for (const auto& [video, log] : {std::pair{0.0f, 0.0929f}, {0.25f, 0.3589f}, {0.5f, 0.5249f}, {1.0f, 1.0f}}) {
        EXPECT_NEAR(from_grey(video, settings)[1], log, 1e-4f);
    }
    settings.emplace_back("printCorrectionEnabled", false);
    EXPECT_EQ(from_grey(0.25f, settings)[1], 0.25f);
}

}  // namespace
}  // namespace vorlane::test
