/*
 * Checks the false colour effect, which replaces a pixel by the colour of the zone its luma falls
 * in and draws a legend with a scale on top. One table of zone colours serves as the expectation
 * throughout. The tests cover the zone boundaries and non-finite input, the place of the legend in
 * frames of several shapes, very small and large frames, and concurrent renders, which must match
 * frames rendered one at a time beforehand.
 */
#include <cfloat>
#include <cmath>
#include <future>

#include <gmock/gmock.h>

#include "support/Bundles.h"

namespace vorlane::test {
namespace {

// Zone colours from darkest to brightest. Zone i starts at a luma of i/16.
constexpr float kZones[16][3] = {{.28f, .16f, .31f}, {.16f, .36f, .53f}, {.22f, .48f, .61f}, {.30f, .59f, .65f},
                                 {.42f, .60f, .63f}, {.51f, .55f, .48f}, {.48f, .70f, .35f}, {.59f, .64f, .59f},
                                 {.84f, .53f, .50f}, {.87f, .66f, .64f}, {.85f, .86f, .78f}, {.95f, .93f, .52f},
                                 {1.0f, .97f, .33f}, {.95f, .65f, .23f}, {.93f, .27f, .18f}, {.80f, .10f, .05f}};

Pixel zone(int index, float alpha = 1) { return {kZones[index][0], kZones[index][1], kZones[index][2], alpha}; }

auto is_close_to(const Pixel& pixel, float tolerance) {
    return testing::Pointwise(testing::FloatNear(tolerance), pixel);
}

class FalseColors : public testing::Test {
protected:
    Picture paint(const Picture& picture, const Quality& quality = kQualities[0]) {
        return render(bundle, picture, {{"falseColorEnabled", true}}, quality);
    }

    host::Bundle bundle{bundle_path("VorlaneFalseColors")};
};

TEST_F(FalseColors, AreOffUntilSwitchedOn) {
    const Picture picture = noise(257, 3);
    EXPECT_TRUE(is_near(render(bundle, picture), picture, 0));
}

TEST_F(FalseColors, PaintEachLevelInItsZoneAndKeepAlpha) {
    // Rec.709 luma times 16, rounded down, gives the zone: pure green is 0.7152 * 16 = 11.4, so
    // 11. Results outside 0 to 15 are held at the ends, as white's 16 becomes 15, and NaN counts
    // as 0.
    std::vector<std::pair<Pixel, int>> cases = {
        {{1, 0, 0}, 3},   {{0, 1, 0}, 11},        {{0, 0, 1}, 1},         {{.41f, .41f, .41f}, 6},
        {{1, 1, 1}, 15},  {{-3, -2, -1}, 0},      {{1e6f, 2e6f, 0}, 15},  {{FLT_MAX, FLT_MAX, 9}, 15},
        {{NAN, 1, 1}, 0}, {{INFINITY, 0, 0}, 15}, {{-INFINITY, 1, 1}, 0}, {{INFINITY, INFINITY, INFINITY}, 15},
    };
    // A boundary belongs to the zone above it: 6/16 = 0.375 is zone 6, while 0.3745, just below,
    // is still zone 5.
    for (int index = 1; index < 16; ++index) {
        const float boundary = static_cast<float>(index) / 16, below = boundary - 1.0f / 2048;
        cases.push_back({{boundary, boundary, boundary}, index});
        cases.push_back({{below, below, below}, index - 1});
    }
    // A column, too narrow for the legend and the scale.
    const int count = static_cast<int>(cases.size());
    const Picture levels = painted(1, count, [&](int, int y) {
        return Pixel{cases[y].first[0], cases[y].first[1], cases[y].first[2], .25f};
    });
    const Picture zones = painted(1, count, [&](int, int y) { return zone(cases[y].second, .25f); });
    EXPECT_TRUE(is_near(paint(levels), zones, 0));
    EXPECT_TRUE(is_near(paint(levels, kQualities[1]), zones, 5e-4f));
}

TEST_F(FalseColors, ShowAnUprightLegendAndScaleCentredInAnyFrame) {
    struct Frame {
        int width, height;
        int left, top;  // of the 16:9 area
        double scale;
    };
    // The expected area is the largest centred 16:9 one. In 2048x540 it is 960 wide, so it starts
    // at (2048 - 960) / 2 = 544, with a scale of 960 / 3840 = 0.25.
    for (const auto& [width, height, left, top, scale] :
         {Frame{960, 540, 0, 0, .25}, Frame{2048, 540, 544, 0, .25}, Frame{1001, 1001, 0, 219, 1001.0 / 3840},
          Frame{3840, 2160, 0, 0, 1}}) {
        for (const Quality& quality : kQualities) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " " << quality.value);
            // NaN paints the whole background as zone 0, so whatever differs from that colour was
            // drawn by the legend or the scale.
            const Picture result = paint(Picture(width, height, {NAN, NAN, NAN, 1}), quality);
            // Takes positions in a 3840x2160 layout and maps them into the frame's 16:9 area.
            const auto at = [&](double x, double y) {
                return result.at(left + static_cast<int>(x * scale), top + static_cast<int>(y * scale));
            };
            // The legend rises from zone 0 at the bottom. A zone is 1858 / 16 = 116 units high, so
            // the middle of zone 0 lies at 2009 - 58 = 1951.
            for (int index = 0; index < 16; ++index) {
                EXPECT_THAT(at(193, 2009 - (index + .5) / 16 * 1858), is_close_to(zone(index), 1e-3f));
            }
            EXPECT_THAT(at(16, 600), is_close_to({.389f, .329f, .404f, 1}, .005f)) << "the panel";
            EXPECT_THAT(at(150, 1101), is_close_to({1, 1, 1, 1}, .1f)) << "the mark at 50";
            // Just right of the panel the background must show again.
            EXPECT_THAT(at(260, 1000), is_close_to(zone(0), 1e-3f));
        }
    }
}

TEST_F(FalseColors, CoverFramesFromOnePixelTo8K) {
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {3000, 1}, {8192, 4320}}) {
        const Picture grey(width, height, {.41f, .41f, .41f, 1});
        for (const Quality& quality : kQualities) {
            const Picture result = paint(grey, quality);
            // The right-hand column lies clear of the legend even in the smallest frame.
            EXPECT_THAT(result.at(width - 1, 0), is_close_to(zone(6), 1e-3f)) << width;
            EXPECT_THAT(result.at(width - 1, height - 1), is_close_to(zone(6), 1e-3f)) << width;
        }
    }
}

TEST_F(FalseColors, AreTheSameOnEightThreadsOnBothRoads) {
    std::vector<Picture> sources, expected;
    // The references are finished before a thread starts, and neither vector changes size
    // afterwards, so the threads can read both without a lock.
    for (int i = 0; i < 8; ++i) expected.push_back(paint(sources.emplace_back(noise(320 + i % 2, 180, i))));

    std::vector<std::future<void>> threads;
    for (int i = 0; i < 8; ++i) {
        threads.push_back(std::async(std::launch::async, [&, i] {
            // A thread has its own instance, but all of them share the bundle, and so whatever
            // state it keeps.
            host::Instance effect(bundle, {{"falseColorEnabled", true}});
            for (int frame = 0; frame < 20; ++frame) {
                // Threads 0 to 3 take the first road and 4 to 7 the second. A failed assertion
                // leaves only this thread's lambda.
                ASSERT_TRUE(is_near(effect.render(sources[i], {.queue = host::roads()[i / 4]}), expected[i], 0));
            }
        }));
    }
    for (auto& thread : threads) thread.get();
}

}  // namespace
}  // namespace vorlane::test
