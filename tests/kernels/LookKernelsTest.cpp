/*
 * Tests the kernels that set exposure, white balance, vignette, colour head, saturation, gate
 * weave and output blending. Two tests run over lists of kernels to check shared promises: a
 * neutral kernel copies its input, and working in place gives the same result as working between
 * two textures. The others check one kernel against a formula. Settings enter as a function that
 * edits a default state before the kernel is built.
 */
#include <cfloat>
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "kernels/GateWeaveKernel.h"
#include "kernels/GradeKernels.h"
#include "kernels/OutputBlendKernel.h"
#include "kernels/VignetteKernel.h"
#include "support/Gpu.h"
#include "support/Luma.h"

namespace vorlane::test {
namespace {

using Change = std::function<void(State&)>;

// Builds the kernel without textures; callers supply them later through run() or process().
template <class K>
std::shared_ptr<Kernel> make(const Change& change = [](State&) {}) {
    State state;
    change(state);
    return std::make_shared<K>(queue(), state);
}

/// Every kernel that works on a frame of its own, with its settings far from rest.
std::vector<std::shared_ptr<Kernel>> kernels_at_work() {
    // One state serves the whole list, with at least one setting away from rest for each kernel. A
    // kernel added to the list needs its own setting here, or the check that it isn't neutral
    // fails.
    const Change change = [](State& s) {
        s.input.camera.exposure.compensation = 0.75f;
        s.input.wb.temperature.value = 100;
        s.vignette_options.exposure.value = 2;
        s.expand.whites.value = 30;
        s.expand.value.mode = VRLN_BlendLuma;
        s.print_options.saturation.value = 50;
        s.print_options.color_head.cyan.value = 50;
        s.print_options.color_head.preserve_density = true;
        s.gate_weave.angle = 0.3f;
    };
    return {make<CameraExposureComp>(change), make<WBKernel>(change),        make<VignetteKernel>(change),
            make<FilmExpandKernel>(change),   make<ColorHeadKernel>(change), make<FilmSaturationKernel>(change),
            make<GateWeaveKernel>(change)};
}

TEST(LookKernels, ChangeNothingWhenTheySaySo) {
    Picture picture = noise(7, 5);
    // Values below 0 and above 1 and a partial alpha show that a neutral kernel doesn't clip.
    picture.at(1, 1) = {-0.5f, 2.5f, 0, 0.25f};
    for (const auto& kernel : {make<CameraExposureComp>(), make<WBKernel>(), make<FilmExpandKernel>(),
                               make<ColorHeadKernel>(), make<FilmSaturationKernel>(), make<GateWeaveKernel>(),
                               make<VignetteKernel>([](State& s) { s.vignette_options.exposure.value = 0; })}) {
        EXPECT_TRUE(kernel->is_neutral()) << kernel->get_name();
        // The kernel is run although it is neutral, because it still has to fill its destination.
        EXPECT_TRUE(is_near(run(*kernel, picture), picture, 1e-6f)) << kernel->get_name();
    }
}

TEST(LookKernels, WorkInPlaceAndKeepTheLargestValuesFinite) {
    Picture picture = noise(7, 5);
    // Two neighbours hold the extremes, so sums across channels or across pixels could overflow.
    picture.at(2, 2) = picture.at(3, 2) = {FLT_MAX, -FLT_MAX, FLT_MAX, 1};
    for (const auto& kernel : kernels_at_work()) {
        SCOPED_TRACE(kernel->get_name());
        EXPECT_FALSE(kernel->is_neutral());
        const Texture frame = upload(picture);
        kernel->process(frame, frame);
        const Picture result = download(frame);
        EXPECT_EQ(result, run(*kernel, picture));
        for (const Pixel& pixel : result.pixels) EXPECT_THAT(pixel, testing::Each(testing::Truly(finitef)));
    }
}

TEST(CameraExposureComp, GivesAStopForEachQuarter) {
    const auto kernel = make<CameraExposureComp>([](State& s) { s.input.camera.exposure.compensation = -0.5f; });
    // An exposure of -0.5 is two quarters, hence two stops down: a linear gain of 0.25, or about
    // 0.533 after the 2.2 gamma. Negative values scale the same way and alpha is kept.
    const float gain = std::pow(0.25f, 1 / 2.2f);
    EXPECT_TRUE(
        is_near(run(*kernel, Picture(1, 1, {1, 2, -1, 0.5f})), Picture(1, 1, {gain, 2 * gain, -gain, 0.5f}), 1e-5f));
}

TEST(ColorHeadKernel, PreservingDensityKeepsTheLumaOfEveryPixel) {
    const auto kernel = make<ColorHeadKernel>([](State& s) {
        s.print_options.color_head.yellow.value = 40;
        s.print_options.color_head.magenta.value = -30;
        s.print_options.color_head.preserve_density = true;
    });
    const Picture picture = noise(9, 1), result = run(*kernel, picture);
    for (int x = 0; x < picture.width; ++x) {
        EXPECT_NEAR(luma(result.at(x, 0)), luma(picture.at(x, 0)), 1e-5f);
        // Blue has to rise, which a kernel that merely copied its input would fail, although it
        // would keep the luma.
        EXPECT_GT(result.at(x, 0)[2], picture.at(x, 0)[2]);
    }
}

TEST(VignetteKernel, MaskViewShowsItsShapeThreeStopsDeep) {
    const auto kernel = make<VignetteKernel>([](State& s) {
        // With no exposure and no opacity, the mask view alone keeps this kernel from being
        // neutral.
        s.vignette_options.exposure.value = s.vignette_options.opacity.value = 0;
        s.vignette_options.gradient.size.value = 75;
        s.vignette_options.gradient.feather.value = 0;
        s.vignette_options.mask_view.mode = true;
    });
    EXPECT_FALSE(kernel->is_neutral());
    const Picture result = run(*kernel, Picture(9, 9, {1, 1, 1, 1}));
    // The middle of the left edge lies inside the shape, the corner outside it. Three stops down
    // is 0.125, or about 0.389 after the gamma.
    EXPECT_EQ(result.at(0, 4)[0], 1);
    EXPECT_NEAR(result.at(0, 0)[0], std::pow(0.125f, 1 / 2.2f), 1e-5f);
}

TEST(OutputBlendKernel, IsExactlyOnePictureAtEitherEnd) {
    // Zero times NaN or infinity is NaN, so a plain weighted sum would let the hidden picture
    // through even at weight 0. The two pictures swap roles with the opacity, so the broken one is
    // always the one that must not count.
    const Picture picture = noise(3, 2), broken(3, 2, {NAN, INFINITY, 0, 1});
    State state;
    OutputBlendKernel kernel(queue(), state, upload(broken));
    EXPECT_EQ(run(kernel, picture), picture);
    state.output.opacity.value = 0;
    kernel.update_state(state);
    kernel.set_input(upload(picture));
    EXPECT_EQ(run(kernel, broken), picture);
}

TEST(GateWeaveKernel, ReadsWhereZoomTurnAndShiftPoint) {
    // Each pixel holds its own position, with y upwards; the cubic reproduces such a slope exactly.
    const Picture positions = painted(24, 16, [](int x, int y) { return Pixel{x + 0.5f, 15.5f - y, 0, 1}; });
    const auto kernel = make<GateWeaveKernel>([](State& s) {
        s.gate_weave.scale = 0.4f;
        s.gate_weave.translate_x = 0.1f;
        s.gate_weave.translate_y = -0.05f;
        s.gate_weave.angle = 0.2f;
    });
    const Picture expected = painted(24, 16, [](int column, int row) {
        // Offsets from the frame's centre, with y upwards. They are turned, scaled by 0.4 and
        // moved by 0.1 * 24 = 2.4 and -0.05 * 16 = -0.8. The top left pixel, at (-11.5, 7.5), thus
        // reads from about (9.30, 9.23). At this scale the reads stay well inside the frame, so no
        // edge handling enters.
        const float x = column - 11.5f, y = 7.5f - row, cos = std::cos(0.2f), sin = std::sin(0.2f);
        return Pixel{12 + 0.4f * (cos * x - sin * y) + 2.4f, 8 + 0.4f * (sin * x + cos * y) - 0.8f, 0, 1};
    });
    EXPECT_TRUE(is_near(run(*kernel, positions), expected, 1e-4f));

    const Picture flat(5, 4, {0.5f, 0.25f, 1, 1});
    // On a flat picture any position inside the frame gives the same colour, so this only asks
    // that a NaN angle doesn't spoil the result.
    EXPECT_TRUE(is_near(run(*make<GateWeaveKernel>([](State& s) { s.gate_weave.angle = NAN; }), flat), flat, 1e-6f));
}

}  // namespace
}  // namespace vorlane::test
