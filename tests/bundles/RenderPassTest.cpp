/*
 * Drives the render action as a host would, mostly with the VorlaneFalseColors bundle, and checks
 * which pixels are written, what the user is told and what is left behind. The fixture keeps one
 * instance for a whole test, so a frame can be rendered after others have failed. Tests that need
 * a different OpenCL driver run in a child process through with_environment, because the driver
 * reads its variables when it starts. Outputs are often filled with kUnwritten first, which
 * separates a skipped or failed frame from a painted one.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "support/Bundles.h"

namespace vorlane::test {
namespace {

using host::Image;
using host::kUnwritten;
using host::Layout;
using host::Message;
using testing::ElementsAre;
using testing::IsEmpty;

// The same text is expected in both text fields of the message.
Message error(const std::string& text) { return {kOfxMessageError, text, text}; }

/// Runs `body` in a new process whose OpenCL driver starts with the variable set, and lets that process end normally.
void with_environment(const char* name, const char* value, void (*body)()) {
    // Makes the child run the test program afresh instead of continuing a fork, in which OpenCL
    // might already be loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run_and_exit = [&] {
        setenv(name, value, 1);
        body();
        // Expectations that fail in the child do not reach the parent by themselves; they become
        // exit code 1, which the parent then rejects.
        std::exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(run_and_exit(), testing::ExitedWithCode(0), "");
}

class RenderPass : public testing::Test {
protected:
    // Covers the failing frames as well: an image fetched from the host has to be released on each
    // way out.
    void TearDown() override { EXPECT_EQ(effect.unreleased_images, 0); }

    host::Bundle bundle{bundle_path("VorlaneFalseColors")};
    // Must follow the bundle it is made from, so that it is also destroyed first.
    host::Instance effect{bundle};
};

TEST_F(RenderPass, HonoursRowBytesAndWritesTheOverlapOfTheBounds) {
    // Pictures count rows from the top, bounds count upwards. The source spans x from -5 to 4 and
    // y from 3 to 9, the output x from -3 to 7 and y from 2 to 6. Output column 0 is therefore
    // source column 2 and 7 columns overlap; output row 0 is source row 3, and its last row lies
    // below the source.
    const Picture picture = noise(9, 6);
    // The output starts two pixels to the right of the source and one below it.
    const Picture expected =
        painted(10, 4, [&](int x, int y) { return x < 7 && y < 3 ? picture.at(x + 2, y + 3) : kUnwritten; });
    for (const host::GpuQueue* queue : host::roads()) {
        for (const bool top_down : {false, true}) {
            const Image source(picture, {.x = -5, .y = 3, .padding = 12, .top_down = top_down}, queue);
            // Padding and row order differ from those of the source, so using one image's layout
            // for the other gives wrong pixels.
            Image output(Picture(10, 4, kUnwritten), {.x = -3, .y = 2, .padding = 32, .top_down = !top_down}, queue);
            effect.render(&source, &output, {.queue = queue});
            EXPECT_TRUE(is_near(output.picture(), expected, 0));
        }
    }
    EXPECT_THAT(effect.take_messages(), IsEmpty());
}

TEST(RenderPassAlone, LeavesTheHostsSourceAsItWas) {
    const host::Bundle bundle(bundle_path("VorlaneFilm"));
    const Picture picture = noise(33, 540);
    for (const char* stage : {"inputEnabled", "halationEnabled", "bloomCorrectionEnabled", "grainEnabled",
                              "vignetteEnabled", "gateWeaveEnabled", "falseColorEnabled"}) {
        host::Instance effect(bundle);
        effect.set({{"precisionComputation", "normal"}, {stage, true}});
        for (const host::GpuQueue* queue : host::roads()) {
            const Image source(picture, {}, queue);
            // Starts as a copy of the source, so a stage that writes nothing fails the last check
            // just like one that changes nothing.
            Image output(picture, {}, queue);
            effect.render(&source, &output, {.queue = queue});
            EXPECT_EQ(source.picture(), picture) << stage;
            EXPECT_NE(output.picture(), picture) << stage;
        }
    }
}

// Next to 1 a 16-bit float has steps of about 0.00098, so 1.0004 is rounded to 1, while 32 bits
// keep it.
TEST_F(RenderPass, WorksInSixteenBitsOnlyWhenAskedTo) {
    const Picture picture(2, 2, {1.0004f, 0, 0, 1});
    EXPECT_EQ(render(bundle, picture).at(0, 0)[0], 1.0004f);
    EXPECT_EQ(render(bundle, picture, {}, kQualities[1]).at(0, 0)[0], 1.0f);
}

TEST_F(RenderPass, SkipsTwoSizesOfWindow) {
    EXPECT_EQ(effect.render(Picture(200, 180)).at(0, 0), kUnwritten);
    EXPECT_EQ(effect.render(Picture(550, 500)).at(0, 0), kUnwritten);
    // One column more than the first skipped size is rendered, so the match is exact and not a
    // lower limit.
    EXPECT_NE(effect.render(Picture(201, 180)).at(0, 0), kUnwritten);
    EXPECT_THAT(effect.take_messages(), IsEmpty());
}

TEST_F(RenderPass, SaysWhyItCannotStartAndWritesNothing) {
    const Picture unwritten(3, 2, kUnwritten);
    // An empty source layout stands for a host that hands over no source at all.
    const auto outcome = [&](const std::optional<Layout>& source_layout, const Layout& output_layout) {
        const Image source(noise(3, 2), source_layout.value_or(Layout{}));
        Image output(unwritten, output_layout);
        effect.render(source_layout ? &source : nullptr, &output);
        EXPECT_EQ(output.picture(), unwritten);
        return effect.take_messages();
    };
    EXPECT_THAT(outcome(Layout{}, {.depth = kOfxBitDepthHalf}), ElementsAre(error("kOfxStatErrUnsupported")));
    EXPECT_THAT(outcome(Layout{.components = kOfxImageComponentRGB}, {}), ElementsAre(error("kOfxStatErrValue")));
    EXPECT_THAT(outcome(std::nullopt, {}),
                ElementsAre(error("Vorlane error: The host has no source image for this frame")));
}

TEST_F(RenderPass, GivesItsQueueBackEvenAfterAFailure) {
    const Picture picture = noise(3, 2);
    const Image misaligned(picture, {.padding = 1});
    Image output(picture);
    // If a failure kept its queue, twenty of them would be missing by the time of the last render.
    for (int frame = 0; frame < 20; ++frame) effect.render(&misaligned, &output);
    EXPECT_EQ(effect.take_messages().size(), 20u);
    EXPECT_EQ(effect.render(picture), picture);
}

TEST(RenderPassAlone, WithoutADeviceTellsTheUser) {
    // The OpenCL loader looks for drivers in this folder, so it finds no platform.
    with_environment("OCL_ICD_VENDORS", "/nonexistent", [] {
        const host::Bundle bundle(bundle_path("VorlaneFalseColors"));
        host::Instance effect(bundle);
        EXPECT_EQ(effect.render(Picture(2, 2)).at(0, 0), kUnwritten);
        EXPECT_THAT(effect.take_messages(),
                    ElementsAre(error("Vorlane error: GPU processing mode should be enabled with OpenCL")));
    });
}

TEST(RenderPassAlone, OutOfMemoryWarnsOnceButFailsEveryFrameAndRecovers) {
    // With one gigabyte in all, PoCL allows no buffer above 256 MB.
    with_environment("POCL_MEMORY_LIMIT", "1", [] {
        const host::Bundle bundle(bundle_path("VorlaneFalseColors"));
        host::Instance effect(bundle);
        // At 16 bytes a pixel this is 4200 * 4200 * 16 = 282240000 bytes, just above the limit of
        // 268435456, while the output of one pixel fits easily.
        const Image source(Picture(4200, 4200));
        Image output(Picture(1, 1, kUnwritten));
        const std::string reason = "Texture GPU memory allocation error";
        effect.render(&source, &output);
        EXPECT_THAT(effect.take_messages(),
                    ElementsAre(Message{kOfxMessageWarning, reason, reason}, error("std::bad_alloc")));
        // Within six seconds of the warning: no other warning, but the frame still fails aloud.
        effect.render(&source, &output);
        EXPECT_THAT(effect.take_messages(), ElementsAre(error("std::bad_alloc")));
        EXPECT_EQ(output.picture().at(0, 0), kUnwritten);

        // The same instance has to work again as soon as a picture fits.
        EXPECT_EQ(effect.render(noise(64, 64)), noise(64, 64));
    });
}

TEST(RenderPassAlone, RendersAgainAfterTheBundleWasClosed) {
    const Picture picture = noise(64, 36);
    const auto open_and_paint = [&] {
        // The bundle is a temporary that is closed at the end of this statement, so the second
        // call has to load it again.
        return render(host::Bundle(bundle_path("VorlaneFalseColors")), picture, {{"falseColorEnabled", true}});
    };
    const Picture first = open_and_paint();
    // Shows that the effect really painted; two untouched pictures would be equal as well.
    EXPECT_NE(first, picture);
    EXPECT_EQ(open_and_paint(), first);
}

}  // namespace
}  // namespace vorlane::test
