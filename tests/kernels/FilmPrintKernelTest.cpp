/*
 * Tests the print look at two levels: the bare shaders that bake and apply the LUT, and the kernel
 * that owns a LUT and bakes it from its state. A recording encoder stands in for the device to
 * reveal which LUT texture the kernel binds.
 */
#include <cfloat>
#include <cmath>
#include <map>

#include "color/CLutIdentity.h"
#include "kernels/FilmPrintKernel.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

/// Keeps the textures that a kernel binds, by index, and drops its other arguments.
struct TextureRecorder : CommandEncoder {
    void set(const Texture& texture, int index) override { textures[index] = texture; }
    void set(const Memory&, int) override {}
    void set(const void*, size_t, int) override {}

    std::map<int, Texture> textures;
};

// Runs only the kernel's argument binding. The LUT is expected at index 2, and at() throws if
// nothing was bound there.
Texture lut_of(FilmPrintKernel& kernel) {
    TextureRecorder recorder;
    kernel.setup(recorder);
    return recorder.textures.at(2);
}

TEST(FilmPrintShaders, CarryExposurePastTheLutUnlessTheRangeIsLimited) {
    const CLut3DIdentity identity(queue(), 3), lut(queue(), 3);
    // An exposure of 2.2 scales by 2^(2.2 / 2.2) = 2, so 0.3 becomes 0.6 and, without the limit,
    // 1.5 becomes 3. The frame is both source and destination.
    const auto print_in_place = [&](const Pixel& pixel, bool limited) {
        Function(queue(), "kernel_film_print_lut")
            .execute({3, 3, 3}, identity.get_texture(), lut.get_texture(), 2.2f, limited, 0.0f, 4.0f, 0.0f);
        const Texture frame = upload(Picture(1, 1, pixel));
        Function(queue(), "kernel_film_print").execute({1, 1, 1}, frame, frame, lut.get_texture(), 1.0f);
        return download(frame);
    };
    EXPECT_TRUE(
        is_near(print_in_place({-0.25f, 0.3f, 1.5f, 0.5f}, false), Picture(1, 1, {-0.5f, 0.6f, 3, 0.5f}), 1e-5f));
    // Doubling the largest float would overflow, yet the result has to stay finite.
    EXPECT_TRUE(std::isfinite(print_in_place({FLT_MAX, 0, 0, 1}, false).at(0, 0)[0]));

    const Pixel limited = print_in_place({-0.25f, 0, 1.5f, 1}, true).at(0, 0);
    // With the limit on, black and negative input share a floor of about 0.0152, and white ends
    // just under 1.
    EXPECT_NEAR(limited[0], std::pow(1e-4f, 1 / 2.2f), 1e-5f);
    EXPECT_NEAR(limited[2], 0.995f, 0.004f);
}

TEST(LargeFilmPrintKernel, FadesInAndFollowsEachNewState) {
    const Picture grey(1, 1, {0.5f, 0.5f, 0.5f, 1});
    State state;
    FilmPrintKernel kernel(queue(), state);
    // The strength mixes the input with the exposed colour: at exposure 3 it is 1 and grey 0.5
    // becomes about 1.287, while at 0 the input passes through.
    for (const auto& [exposure, strength] : {std::pair{-0.003f, 0.405f}, {3, 1}, {0, 0}}) {
        state.print_options.exposure = exposure;
        kernel.update_state(state);
        EXPECT_NEAR(run(kernel, grey).at(0, 0)[0], std::lerp(0.5f, 0.5f * std::exp2(exposure / 2.2f), strength), 2e-6f);
    }
}

TEST(LargeFilmPrintKernel, BakesItsOneLutAgainOnEachUpdate) {
    const Picture colours = noise(4, 4);
    State state;
    state.print_options.print_film_emulation = true;
    FilmPrintKernel kernel(queue(), state);
    const Picture first = run(kernel, colours);
    const Texture lut = lut_of(kernel);

    state.print_options.exposure = 1;
    kernel.update_state(state);
    const Picture second = run(kernel, colours);
    // The texture is the same object while the picture differs, so the update rewrote the LUT in
    // place. A texture handle kept from before therefore sees the new contents.
    EXPECT_EQ(lut_of(kernel), lut);
    EXPECT_FALSE(is_near(second, first, 1e-3f));
    // Equality with a new kernel shows that nothing of the earlier state lingers.
    EXPECT_TRUE(is_near(second, run(FilmPrintKernel(queue(), state), colours), 0));
}

}  // namespace
}  // namespace vorlane::test
