/*
 * Runs the overlay and false-colour kernels on small pictures and compares the results with
 * painted ones, exactly except where a blend may round. The expected pictures follow from the rule
 * under test: fit, centre, turn, then blend. The last test checks how false-colour scale images
 * are chosen by width and cached.
 */
#include <cmath>

#include "overlay/FalseColorImages.h"
#include "overlay/OverlayKernel.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

// A plain blend at alpha 255/256 would leave 1/256 of the frame, yet pure red is expected even
// over NaN, so this alpha has to count as opaque. The 9s of `kClear` would show if alpha 0 let
// colour through.
constexpr Pixel kRed{1, 0, 0, 255.0f / 256}, kHalfGreen{0, 1, 0, 0.5f}, kClear{9, 9, 9, 0};

Picture laid_over(const Picture& frame, const Picture& picture, OverlayKernel::Options options, Format format) {
    return run(OverlayKernel(queue(), upload(picture), options, ResampleKernel::box_average), frame, format);
}

TEST(OverlayKernel, FitsCentresAndTurnsThePicture) {
    const Picture picture = painted(2, 2, [](int x, int y) { return x == 0 && y == 0 ? kRed : kClear; });
    struct Case {
        int width, height;
        OverlayKernel::Options options;
        int left, top, side;  // of the red square
    };
    // The picture grows until it meets the nearer pair of edges: in 600 by 4 it becomes 4 by 4 and
    // starts at (600 - 4) / 2 = 298. The first flag moves the red square from column 0 to 2, the
    // second from row 0 to 2.
    for (const Case& c : {Case{2, 2, {}, 0, 0, 1}, Case{600, 4, {}, 298, 0, 2}, Case{4, 8, {}, 0, 2, 2},
                          Case{4, 4, {.first_flag = true}, 2, 0, 2}, Case{4, 4, {.second_flag = true}, 0, 2, 2}}) {
        const Picture frame(c.width, c.height, {NAN, 0.5f, -2, 0.25f});
        const Picture expected = painted(c.width, c.height, [&](int x, int y) {
            const bool red = x >= c.left && x < c.left + c.side && y >= c.top && y < c.top + c.side;
            return red ? Pixel{1, 0, 0, 0.25f} : frame.at(x, y);
        });
        for (const Format format : kFloatFormats)
            EXPECT_TRUE(is_near(laid_over(frame, picture, c.options, format), expected, 0));
    }
}

TEST(OverlayKernel, BlendsByAlphaTimesFactor) {
    // The picture's weight is 0.5 * 0.5 = 0.25, which leaves 0.75 of the red.
    EXPECT_TRUE(is_near(
        laid_over(Picture(1, 1, {1, 0, 0, 1}), Picture(1, 1, kHalfGreen), {.factor = 0.5f}, Format::rgba32float),
        Picture(1, 1, {0.75f, 0.25f, 0, 1}), 1e-6f));
}

TEST(OverlayKernel, ReachesTheLastVisibleColumnOfAWidePicture) {
    // The scale is 2, so column 128 lands on 256 and 257, or on 343 and 342 once mirrored, since
    // 599 - 256 = 343.
    const Picture picture = painted(300, 1, [](int x, int) { return x == 128 ? kRed : kClear; });
    const Picture expected = painted(600, 2, [](int x, int) { return Pixel{x / 2 == 128 ? 1.0f : 0, 0, 0, 1}; });
    EXPECT_TRUE(is_near(laid_over(Picture(600, 2), picture, {}, Format::rgba32float), expected, 0));
    EXPECT_TRUE(is_near(laid_over(Picture(600, 2), picture, {.first_flag = true}, Format::rgba32float),
                        painted(600, 2, [&](int x, int y) { return expected.at(599 - x, y); }), 0));
}

TEST(OverlayKernel, CopiesItsSourceWithoutAPictureOrRoomForOne) {
    const Picture frame = noise(1, 3);
    EXPECT_TRUE(is_near(run(OverlayKernel(queue(), {}, ResampleKernel::bicubic), frame), frame, 0));
    // Fitted to a width of 1, the 4 by 2 picture would be half a pixel high, so the frame comes
    // through as it was.
    EXPECT_TRUE(is_near(laid_over(frame, Picture(4, 2, kRed), {}, Format::rgba32float), frame, 0));
}

TEST(ZoneFunction, StaysInsideThePalette) {
    const float palette[] = {1, 2, 3, 4, 5, 6};
    const Texture frame = upload(painted(4, 1, [](int x, int) {
        const float level = std::array{NAN, -INFINITY, 0.5f, INFINITY}[x];
        return Pixel{level, level, level, 7};
    }));
    // The palette has two entries of three floats: NaN and minus infinity take the first, 0.5 and
    // infinity the second. The frame is both source and target, and its alpha of 7 stays.
    Function(queue(), "kernel_falseColor")
        .execute({4, 1, 1}, frame, frame, MemoryHolder::Make(queue(), palette, sizeof palette), 2);
    EXPECT_TRUE(is_near(download(frame),
                        painted(4, 1,
                                [](int x, int) {
                                    return x < 2 ? Pixel{1, 2, 3, 7} : Pixel{4, 5, 6, 7};
                                }),
                        0));
}

TEST(LargeImageCache, DecodesOnceAndForgetsFailures) {
    using overlay::Resolution;
    for (const auto& [width, resolution] : {std::pair{1024, Resolution::r1K},
                                            {1025, Resolution::r4K},
                                            {4096, Resolution::r4K},
                                            {4097, Resolution::r8K}}) {
        EXPECT_EQ(overlay::resolution_from(blank(width, 1)), resolution);
    }

    overlay::false_color_scale_image cache(2);
    // None of these failures may spoil the later requests. Getting the same texture for the
    // default and for 8K shows that the decoded image is shared.
    EXPECT_FALSE(cache.get(queue(), Resolution::r1K, std::vector<uint8_t>{1, 2, 3}, {}));
    EXPECT_FALSE(cache.get(queue(), Resolution::r1K, std::string("/no/such.png"), {}));
    EXPECT_FALSE(cache.get(queue(), static_cast<Resolution>(3)));
    const Texture scale = cache.get(queue());
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->get_width(), 3840u);
    EXPECT_EQ(cache.get(queue(), Resolution::r8K), scale);
}

}  // namespace
}  // namespace vorlane::test
