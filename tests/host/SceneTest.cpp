/*
 * Checks the generated test scene: colour values stay within 0 to 1, and right of the leftmost 7 %
 * each of sixteen luma bands covers at least 30 pixels.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "host/Scene.h"

namespace vorlane::host {
namespace {

TEST(Scene, StaysInRangeAndShowsEveryZoneBesideTheLegend) {
    const Picture scene = test_scene(192, 108);
    std::array<int, 16> zones{};
    for (int y = 0; y < scene.height; ++y) {
        for (int x = 0; x < scene.width; ++x) {
            const Pixel& pixel = scene.at(x, y);
            ASSERT_TRUE(std::ranges::all_of(pixel, [](float value) { return value >= 0 && value <= 1; }));
            const float luma = 0.2126f * pixel[0] + 0.7152f * pixel[1] + 0.0722f * pixel[2];
            // A luma of 1 would give index 16, so it joins band 15.
            if (x > 0.07 * scene.width) ++zones[std::min(static_cast<int>(luma * 16), 15)];
        }
    }
    EXPECT_THAT(zones, testing::Each(testing::Ge(30)));
}

}  // namespace
}  // namespace vorlane::host
