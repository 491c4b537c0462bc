/*
 * Splits frames into one plane of floats for each channel, merges them again, and checks plane
 * sizes, reuse, resampling and the tone transform; a last test covers the separate weights of
 * UnaryKernel. ChannelsInput makes and fills the planes, and merged runs ChannelsOutput over them
 * into a new texture. After a change of source, scale or transform, process() has to run before
 * the planes are read.
 */
#include <cmath>
#include <numbers>

#include "core/ChannelsKernels.h"
#include "core/ResampleKernel.h"
#include "core/UnaryKernel.h"
#include "support/Blurs.h"

namespace vorlane::test {
namespace {

using Transform = ChannelsDesc::Transform;

constexpr ChannelsDesc::Active kAll{true, true, true, true};

ChannelsDesc::Scales all_at(float x, float y) { return {{{x, y}, {x, y}, {x, y}, {x, y}}}; }

// With the default transform the planes come back as they are stored, so a test can look at
// encoded values.
Picture merged(const ChannelsInput& input, int width, int height, const Transform& transform = {}) {
    const Texture destination = blank(width, height);
    ChannelsOutput(queue(), destination, input.get_channels(), transform).process();
    return download(destination);
}

TEST(Channels, EachActiveChannelGetsAPlaneAtItsScale) {
    ChannelsDesc desc{1920, 1080};
    EXPECT_EQ(desc.get_hash(), 1'930'800'151'500u);

    desc = {30, 10, {{{1, 1}, {0.5f, 0.5f}, {0.25f, 0.25f}, {1, 1}}}};
    const Channels channels = desc.make(queue(), {true, true, true, false});
    EXPECT_EQ(channels->at(1)->get_length(), 15u * 5 * 4);
    // Sides round down: 30 * 0.25 = 7.5 gives 7 and 10 * 0.25 = 2.5 gives 2, at 4 bytes a value.
    EXPECT_EQ(channels->at(2)->get_length(), 7u * 2 * 4);
    EXPECT_FALSE(channels->at(3));
    EXPECT_THROW(channels->at(4), std::out_of_range);
    EXPECT_THROW(channels->get_width(-1), std::out_of_range);

    // 30 * 0.01 rounds down to a width of 0. That channel gets no plane, and neither do the active
    // ones behind it.
    desc.scale[1].x = 0.01f;
    const Channels cut = desc.make(queue(), kAll);
    EXPECT_TRUE(cut->at(0) && !cut->at(1) && !cut->at(2) && !cut->at(3));
}

TEST(Channels, TheInputKeepsItsPlanesWhileSizeAndScalesStay) {
    ChannelsInput input(queue(), blank(4, 2));
    input.process();
    const Channels first = input.get_channels();
    input.set_source(blank(4, 2));
    input.set_scale(ChannelsDesc::default_scale);
    EXPECT_EQ(input.get_channels(), first);
    input.process(blank(6, 2), nullptr);
    EXPECT_EQ(input.get_channels()->get_width(0), 6u);
    input.set_scale(all_at(0.5f, 1));
    // A new scale drops the planes at once; the next process() makes them again.
    EXPECT_FALSE(input.get_channels());
}

TEST(Channels, PlanesShrinkByAreaAndGrowBilinearly) {
    for (const Format format : kFloatFormats) {
        for (const Picture& picture : {noise(1, 1), noise(257, 3), noise(75, 7)}) {
            const Texture source = upload(picture, format);
            for (const float scale : {1.0f, 0.5f, 0.25f}) {
                const int width = static_cast<int>(picture.width * scale);
                const int height = static_cast<int>(picture.height * scale);
                // For instance, a height of 3 at a scale of 0.25 is 0.75, which rounds down to 0
                // and leaves no plane to compare.
                if (width == 0 || height == 0) continue;
                ChannelsInput input(queue(), source, {}, all_at(scale, scale));
                input.process();
                const Texture small = blank(width, height), large = blank(picture.width, picture.height);
                ResampleKernel(queue(), source, small, ResampleKernel::box_average).process();
                PassKernel(queue(), small, large).process();
                EXPECT_TRUE(is_near(merged(input, picture.width, picture.height), download(large), 1e-5f))
                    << picture.width << " at " << scale;
            }
        }
    }
}

TEST(Channels, TheTransformIsExponentialWithStraightEndsAndItsInverseUndoesIt) {
    const float values[] = {-1, 0, 0.25f, 0.5f, 1, 3};
    constexpr float kSlope = 4 * std::numbers::ln2_v<float>;
    // Between 0 and 1 the code is 2^(4x) - 1, so 0.25 gives 1 and 0.5 gives 3. Outside, it goes on
    // in a straight line with the slope at that end: 4 ln 2 at 0, and 16 times as much at 1.
    const float encoded[] = {-kSlope, 0, 1, 3, 15, 15 + 2 * 16 * kSlope};
    const Picture picture = painted(6, 1, [&](int x, int) {
        return Pixel{values[x], values[x], values[x], values[x]};
    });
    // Green is also scaled by a half. Blue, with an exponent of 0, and alpha, with a last factor
    // of 0, pass unchanged.
    const Transform transform{0, {4, 4, 0, 4}, {1, 0.5f, 1, 1}, {1, 1, 1, 0}, Transform::forward};

    ChannelsInput input(queue(), upload(picture), transform);
    input.process();
    const Picture expected = painted(6, 1, [&](int x, int) {
        return Pixel{encoded[x], encoded[x] / 2, values[x], values[x]};
    });
    EXPECT_TRUE(is_near(merged(input, 6, 1), expected, 1e-4f));
    EXPECT_TRUE(is_near(merged(input, 6, 1, transform.inverted()), picture, 1e-5f));

    // Shrinking averages the light, not the codes.
    input.set_scale(all_at(0.5f, 1));
    input.process();
    // This pixel covers 0.25 and 0.5, whose codes are 1 and 3. The expected 2 is the mean of those
    // codes; the code of the mean 0.375 would be about 1.83.
    EXPECT_NEAR(merged(input, 3, 1).at(1, 0)[0], 2, 1e-5);

    Transform unsplit = transform;
    unsplit.on_split = false;
    input.set_transform(unsplit);
    input.process();
    // Without the transform on splitting, the plane holds the plain mean of 0.25 and 0.5.
    EXPECT_NEAR(merged(input, 3, 1).at(1, 0)[0], 0.375f, 1e-5);
}

TEST(UnaryKernel, EachChannelAndAxisHasItsOwnWeights) {
    using Table = std::array<std::vector<float>, 4>;
    const auto handler = [](const Table& table) {
        // The table is captured by value because the kernel keeps the handler after the temporary
        // table is gone.
        return [table](int channel, std::vector<float>& weights, const UnaryKernel::UserData&) {
            weights = table[channel];
            return 1.0f;
        };
    };
    const Picture picture = noise(53, 4);
    // Horizontal weights come first, vertical ones second. Channel 1 lacks horizontal weights and
    // channel 3 has a single weight each way; the expected picture leaves both unchanged. Channel
    // 2 is filtered horizontally alone.
    UnaryKernel kernel(queue(), {handler({{{0, 0, 0, 1, 2, 3, 0}, {}, {1, 0, 0}, {0.5f}}}),
                                 handler({{{0.25f, 0, 0}, {1, 1, 1}, {}, {0.5f}}})});
    EXPECT_TRUE(is_near(run(kernel, picture), picture, 0)) << "no user data, no weights";

    kernel.set_user_data(1);
    // The factor applies in each pass: the horizontal 1, 2, 3 become 2, 4, 6 and the vertical 0.25
    // becomes 0.5.
    kernel.set_amplify(2);
    // A texture has the bottom row of the picture first.
    Picture expected = convolved(convolved(picture, 0, {0, 0, 2, 4, 6}, true), 0, {0, 0, 0.5f}, false);
    expected = convolved(expected, 2, {2, 0, 0}, true);
    EXPECT_TRUE(is_near(run(kernel, picture), expected, 1e-5f));
}

}  // namespace
}  // namespace vorlane::test
