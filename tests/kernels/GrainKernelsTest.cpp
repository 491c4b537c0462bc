/*
 * Tests the film and scan grain kernels, first through the sizes and factors they derive from
 * frame and canvas, then through the pictures they make. The size tests need no grain to be drawn,
 * so they use the full canvas; the tests that process pictures shrink it first. The canvas is
 * fixed when a kernel is built, whereas its other settings follow each update.
 */
#include <cfloat>
#include <cmath>

#include "kernels/GrainKernels.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

// Only the size of these frames matters, as no test that uses them processes a picture.
Texture frame_of(size_t width, size_t height) { return TextureDesc{width, height}.make(queue()); }

/// Strong grain on a canvas so small that a simulated device gets through it.
State on_small_canvas() {
    State state;
    state.grain_options.canvas_size = {26, 6};
    state.grain_options.amount.value = 100;
    return state;
}

// The order counts: the test that reaches every pixel picks the scan kernel by index 1.
std::array<std::shared_ptr<GrainKernel>, 2> both_kinds(const State& state) {
    return {std::make_shared<FilmGrainKernel>(queue(), state), std::make_shared<ScanGrainKernel>(queue(), state)};
}

TEST(LargeGrainKernels, TheGrainTextureCoversTheCanvasWithinBounds) {
    struct Case {
        size_t width, height, grain_width, grain_height;
    };
    // The default canvas is 5200x3100. For 1920x1080 the larger ratio is 3100 / 1080 = 2.8704,
    // which gives 5511x3100; products are cut to whole numbers, hence 3099 for 720 lines. No side
    // may pass 16384, so 4096x1 is scaled by 4 and not by 3100, and a side that would fall to 0.5
    // is raised to 1.
    const Case cases[] = {{1920, 1080, 5511, 3100}, {1280, 720, 5511, 3099}, {5200, 3100, 5200, 3100},
                          {1, 1, 5200, 5200},       {4096, 1, 16384, 4},     {1, 32768, 1, 16384}};
    for (const auto& [width, height, grain_width, grain_height] : cases) {
        const Texture frame = frame_of(width, height);
        const TextureDesc desc = FilmGrainKernel(queue(), State(), frame, frame).make_grain_desc();
        EXPECT_EQ(std::pair(desc.width, desc.height), std::pair(grain_width, grain_height));
        EXPECT_EQ(desc.pixel_format, Format::rgba16float);
    }
}

TEST(LargeGrainKernels, ScaleTheCanvasByItsLargerRatioToAFrameOfAnyShape) {
    // The factors of 5200x3100 to each frame; the first and the last share theirs, their grain textures their width.
    struct Case {
        size_t width, height;
        float factor;
        size_t grain_width, grain_height;
    };
    // For 1080x1920 the width decides: 5200 / 1080 = 4.8148 beats 3100 / 1920 = 1.61, and 1920 *
    // 4.8148 gives 9244. At 1080x644 the ratios nearly tie, 4.8148 against 4.8137.
    const Case cases[] = {{1080, 1920, 4.8148f, 5200, 9244},
                          {1080, 1350, 4.8148f, 5200, 6500},
                          {3840, 1080, 2.8704f, 11022, 3100},
                          {1080, 644, 4.8148f, 5200, 3100}};
    for (const auto& [width, height, factor, grain_width, grain_height] : cases) {
        const Texture frame = frame_of(width, height);
        const FilmGrainKernel kernel(queue(), State(), frame, frame);
        EXPECT_NEAR(kernel.get_grain_scale_factor(), factor, 1e-4) << width << "x" << height;
        const TextureDesc desc = kernel.make_grain_desc();
        EXPECT_EQ(std::pair(desc.width, desc.height), std::pair(grain_width, grain_height)) << width << "x" << height;
    }
}

TEST(GrainKernels, HoldAStoredCanvasToFinitePositiveSides) {
    struct Case {
        float width, height, held_width, held_height;
    };
    // NaN falls back to the default side, while other values are held between 1 and 5200,
    // infinities included. The height has the same upper bound as the width, so 7000 becomes 5200
    // and not 3100.
    const Case cases[] = {{NAN, NAN, 5200, 3100},
                          {1e30f, -1e30f, 5200, 1},
                          {INFINITY, 0, 5200, 1},
                          {-INFINITY, 7000, 1, 5200},
                          {26, 6, 26, 6}};
    const Texture frame = frame_of(48, 27);
    for (const auto& [width, height, held_width, held_height] : cases) {
        State state;
        state.grain_options.canvas_size = {width, height};
        const FilmGrainKernel kernel(queue(), state, frame, frame);
        EXPECT_EQ(kernel.get_canvas_size().width, held_width) << width << "x" << height;
        EXPECT_EQ(kernel.get_canvas_size().height, held_height) << width << "x" << height;
        EXPECT_TRUE(std::isfinite(kernel.get_grain_scale_factor())) << width << "x" << height;
    }
}

TEST(GrainKernels, FollowTheStateButKeepTheirFirstCanvas) {
    const Texture frame = frame_of(192, 108);
    State state;
    ScanGrainKernel kernel(queue(), state, frame, frame);
    EXPECT_NEAR(kernel.get_grain_scale_factor(), 28.704f, 1e-3);
    EXPECT_NEAR(kernel.get_resolution_radius(), 4.005 / 28.704 * 1.87 * 0.3408, 1e-5);
    EXPECT_EQ(kernel.get_options().color, 0.5f);

    // This canvas must be ignored. The radius expected below still divides by 28.704, the factor
    // of 3100 / 108 from the first canvas.
    state.grain_options.canvas_size = {10, 10};
    state.grain_options.scale.value = 12;
    state.grain_options.amount.value = 100;
    state.grain_options.resolution_factor.value = 0;
    state.grain_options.is_colored = false;
    kernel.update_state(state);
    EXPECT_NEAR(kernel.get_resolution_radius(), 8 * 2 / 28.704 * 1.87, 1e-4);
    EXPECT_EQ(kernel.get_options().size, 1.4f);
    // The option runs against the flag: it rises from 0.5 to 1 when coloured grain is switched
    // off.
    EXPECT_EQ(kernel.get_options().color, 1);
}

TEST(GrainKernels, DoNothingWithoutBothTextures) {
    for (const auto& kernel : both_kinds(on_small_canvas())) {
        const Texture destination = blank(2, 2);
        // With either texture missing, process() has to return without touching the one that is
        // there.
        kernel->process(nullptr, destination);
        kernel->process(destination, nullptr);
        EXPECT_EQ(download(destination), download(blank(2, 2)));
    }
    EXPECT_EQ(FilmGrainKernel(queue(), State()).make_grain_texture(), nullptr);
}

TEST(GrainKernels, ReachEveryPixelInPlaceOrNot) {
    const Picture grey(19, 3, {0.5f, 0.5f, 0.5f, 0.25f});
    for (const bool in_place : {false, true}) {
        State state = on_small_canvas();
        // The in-place pass also switches the resolution type, so two runs cover both types and
        // both ways of binding.
        state.grain_options.resolution_type = in_place ? State::Grain::negative : State::Grain::positive;
        const auto kernels = both_kinds(state);
        // Digital grain shrinks with the frame; this size brings it back to about a pixel.
        state.grain_options.scale.value = 1000;
        state.grain_options.resolution_factor.value = 100;
        // Only the scan kernel gets the larger scale; the film kernel keeps the state it was built
        // with.
        kernels[1]->update_state(state);
        for (const auto& kernel : kernels) {
            const Texture source = upload(grey), destination = in_place ? source : blank(19, 3);
            kernel->process(source, destination);
            for (const Pixel& pixel : download(destination).pixels) {
                // The distance spans three channels, so a pixel counts as reached even if one
                // channel stayed put. The bound is tiny because grain may be faint at a given
                // pixel, but it can't be zero.
                EXPECT_GT(std::hypot(pixel[0] - 0.5f, pixel[1] - 0.5f, pixel[2] - 0.5f), 2e-7f);
                EXPECT_NEAR(pixel[1], 0.5f, 0.7f);
                EXPECT_NEAR(pixel[3], 0.25f, 1e-5f);
            }
        }
    }
}

TEST(GrainKernels, SurviveSettingsThatNoSliderGives) {
    // Zero, negative, huge and NaN settings go through size, cluster and rotation at once.
    for (const float value : {0.0f, -20.0f, FLT_MAX, NAN}) {
        State state = on_small_canvas();
        State::Grain& grain = state.grain_options;
        grain.scale.value = grain.cluster_size = grain.rotation = value;
        grain.resolution_factor.value = 200;
        for (const auto& kernel : both_kinds(state)) {
            for (const Pixel& pixel : run(*kernel, Picture(3, 2, {0.5f, 0.5f, 0.5f, 1}), Format::rgba16float).pixels) {
                // A NaN result fails this comparison too, so it also catches values that aren't
                // numbers.
                EXPECT_NEAR(pixel[1], 0.5f, 0.5f) << kernel->get_name() << " with " << value;
            }
        }
    }
}

}  // namespace
}  // namespace vorlane::test
