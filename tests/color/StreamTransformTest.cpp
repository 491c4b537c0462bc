/*
 * Compares the GPU stream transform and the cache of its tables with references worked out on the
 * CPU. Two random tables of 4 nodes a side serve both as the tables of the space under test and as
 * input to tetrahedral, the reference lookup, while raised is the reference for gamma. Transforms
 * run on uploaded pictures that are then downloaded; the cache tests compare LUT pointers, keys
 * and uploaded nodes. A space refers to its tables by raw pointer, so the tables have to outlive
 * it.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "color/ColorTables.h"
#include "color/StreamSpaceCache.h"
#include "color/StreamTransform.h"
#include "host/GpuQueue.h"
#include "support/Gpu.h"
#include "support/LutImages.h"

namespace vorlane::test {
namespace {

constexpr int kSize = 4;

/// Random nodes, so that no other choice of neighbours gives the same colour.
const Picture& table(VRLN_TransformDirection direction) {
    // Static storage keeps the pointers handed out by params_of valid. The direction is the index,
    // so its two values have to be 0 and 1.
    static const Picture tables[] = {noise(kSize, kSize * kSize, 5), noise(kSize, kSize * kSize, 6)};
    return tables[direction];
}

VRLN_StreamSpace_LutParams params_of(const Picture& nodes) { return {true, kSize, 4, nodes.pixels[0].data()}; }

_VRLN_StreamSpace_ space_with_tables() {
    auto space = stream_space_identity();
    space.transform_lut = {false, params_of(table(VRLN_Forward)), params_of(table(VRLN_Inverse))};
    return space;
}

/// Walks from the cell's lowest node along the axes in the order of their fractions.
Pixel tetrahedral(const Picture& nodes, const Pixel& color) {
    std::array<int, 3> node, axes{0, 1, 2};
    std::array<float, 3> fraction;
    for (const int k : axes) {
        // The test for > 0 also sends NaN to 0, as every comparison with NaN is false; infinity
        // ends at 1. A value of 0.5 gives position 1.5, hence node 1 and fraction 0.5.
        const float position = (color[k] > 0 ? std::min(color[k], 1.0f) : 0) * (kSize - 1);
        // At 1 the position is 3, but the node stops at 2 with a fraction of 1, so that the step
        // to the next node stays inside the table.
        node[k] = std::min(static_cast<int>(position), kSize - 2);
        fraction[k] = position - node[k];
    }
    // Largest fraction first. Fractions of 0.6, 0.1 and 0.3 lead along red, blue and green, and
    // the four nodes passed weigh 0.4, 0.3, 0.2 and 0.1. The order of equal fractions does not
    // matter, since the node between them then cancels out.
    std::ranges::sort(axes, std::greater(), [&](int k) { return fraction[k]; });
    // Captures node by reference, so each call reads the node that the walk has reached. Red runs
    // along x; each step in blue skips 4 rows of green.
    const auto here = [&] { return nodes.at(node[0], node[1] + kSize * node[2]); };
    Pixel result = here();
    for (const int axis : axes) {
        const Pixel before = here();
        ++node[axis];
        for (int k = 0; k < 3; ++k) result[k] += fraction[axis] * (here()[k] - before[k]);
    }
    result[3] = color[3];
    return result;
}

Pixel raised(Pixel color, float exponent) {
    // pow of a negative base with a fractional exponent is NaN, so the magnitude is raised and the
    // sign put back.
    for (int k = 0; k < 3; ++k) color[k] = std::copysign(std::pow(std::abs(color[k]), exponent), color[k]);
    return color;
}

StreamTransform transform(const _VRLN_StreamSpace_& space, VRLN_TransformDirection direction, float impact = 1) {
    return {queue(), nullptr, nullptr, space, direction, impact};
}

TEST(StreamTransform, InterpolatesItsTableTetrahedrallyWhateverGoesIn) {
    Picture source = noise(16, 8);
    // The two greys tie all three fractions and the next three colours tie two, which tries the
    // choice of tetrahedron on its borders. The last two need clamping, from NaN and infinities as
    // well.
    const Pixel awkward[] = {
        {1, 1, 1, 1},          {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.9f, 1},        {0.1f, 0.3f, 0.3f, 1},
        {0.3f, 0.1f, 0.3f, 1}, {-2, 7, 1e30f, 2},     {NAN, INFINITY, -INFINITY, 1}};
    std::ranges::copy(awkward, source.pixels.begin());
    for (const auto direction : {VRLN_Forward, VRLN_Inverse}) {
        // Uploaded afresh for each direction, because the transform works in place and overwrites
        // the frame.
        const Texture frame = upload(source);
        transform(space_with_tables(), direction).process(frame, frame);
        const auto look_up = [&](const Pixel& color) { return tetrahedral(table(direction), color); };
        EXPECT_TRUE(is_near(download(frame), graded(source, look_up), 2e-6f));
    }
}

TEST(StreamTransform, AppliesGammaMatrixAndTableInwardsAndTheReverseOutwards) {
    auto space = space_with_tables();
    auto& func = space.transform_func;
    func.is_identity = false;
    func.gamma = {true, {3}};
    func.inverse_matrix(0, 1) = -0.25f;
    func.forward_matrix(2, 0) = 0.5f;
    const auto inwards = [](Pixel color) {
        // A gamma parameter of 3 means an exponent of 3 / 2.2 inwards and 2.2 / 3 outwards. The
        // matrix entry (0, 1) adds a share of green to red, the entry (2, 0) a share of red to
        // blue.
        color = raised(color, 3 / 2.2f);
        color[0] -= 0.25f * color[1];
        return tetrahedral(table(VRLN_Inverse), color);
    };
    const auto a_quarter_outwards = [](const Pixel& source) {
        Pixel color = tetrahedral(table(VRLN_Forward), source);
        color[2] += 0.5f * color[0];
        color = raised(color, 2.2f / 3);
        // The impact blends with the source only after all three steps: a quarter of the way from
        // the source to the full result.
        for (int k = 0; k < 3; ++k) color[k] = std::lerp(source[k], color[k], 0.25f);
        return color;
    };
    const Picture source = noise(8, 4);
    EXPECT_TRUE(is_near(run(transform(space, VRLN_Inverse), source), graded(source, inwards), 2e-5f));
    EXPECT_TRUE(is_near(run(transform(space, VRLN_Forward, 0.25f), source), graded(source, a_quarter_outwards), 2e-5f));
}

TEST(StreamTransform, GammaKeepsValuesBeyondBlackAndWhiteAndSkipsAMatrixOfZeros) {
    const _VRLN_StreamSpace_ space{.transform_func = {.gamma = ocio::VORLANE_MLUT_FC::gamma_parameters}};
    const Picture source(2, 2, {-0.5f, 0, 3, 0.5f});
    EXPECT_FALSE(transform(space, VRLN_Inverse).is_neutral());
    // The expected values are magnitudes to the power of 2 / 2.2: 0.5 gives 0.532521 and 3 gives
    // 2.714855. The space sets no matrix; multiplying by zeros would have turned the picture
    // black.
    EXPECT_TRUE(
        is_near(run(transform(space, VRLN_Inverse), source), Picture(2, 2, {-0.532521f, 0, 2.714855f, 0.5f}), 1e-5f));
}

TEST(StreamTransform, IsNeutralExactlyWhenItCopies) {
    auto one_way = space_with_tables();
    one_way.transform_lut.inverse = {};
    EXPECT_FALSE(transform(one_way, VRLN_Forward).is_neutral());

    // The table lookup clamps to the range from 0 to 1, so -0.5 and 3 survive only if the table is
    // really left out.
    const Picture source(3, 2, {-0.5f, 0.3f, 3, 0.5f});
    // Four ways to be neutral: an identity space, a default one, a direction whose table is
    // disabled, and an impact of 0.
    for (auto copy : {transform(stream_space_identity(), VRLN_Forward), transform({}, VRLN_Inverse),
                      transform(one_way, VRLN_Inverse), transform(one_way, VRLN_Forward, 0)}) {
        EXPECT_TRUE(copy.is_neutral());
        EXPECT_EQ(run(copy, source), source);
    }
}

TEST(StreamSpaceCache, SharesATableOnlyBetweenEqualRequests) {
    stream_space_cache cache;
    const auto space = space_with_tables();
    const auto lut = cache.get_lut(queue(), space, VRLN_Forward);
    ASSERT_TRUE(lut);

    auto renamed = space, expandable = space, other_table = space;
    renamed.name = "Another name";
    expandable.expandable = true;
    other_table.transform_lut.forward = space.transform_lut.inverse;
    EXPECT_EQ(cache.get_lut(queue(), renamed, VRLN_Forward), lut);
    EXPECT_NE(cache.get_lut(queue(), expandable, VRLN_Forward), lut);
    // The key leaves out the tables themselves, so these two requests collide. The cache therefore
    // has to compare more than the key, or the second would get the table of the first.
    ASSERT_EQ(cache.get_hash(queue(), other_table, VRLN_Forward), cache.get_hash(queue(), space, VRLN_Forward));
    EXPECT_NE(cache.get_lut(queue(), other_table, VRLN_Forward), lut);
    EXPECT_NE(cache.get_lut(queue(), space, VRLN_Inverse), lut);
    EXPECT_NE(cache.get_lut(host::roads()[1]->handle(), space, VRLN_Forward), lut);

    cache.invalidate();
    EXPECT_NE(cache.get_lut(queue(), space, VRLN_Forward), lut);
}

// The keys are worked out by hand from our own string hash, whose values come from a separate implementation in
// Python: a hash that differs from it on another platform would give other keys.
TEST(StreamSpaceCache, KeysBySpaceDirectionAndQueueWithOurOwnStringHash) {
    _VRLN_StreamSpace_ cineon_log{.type = VRLN_CameraSpace, .expandable = true, .id = "cineon_log"};
    cineon_log.transform_func.aux = {true, {0.5f}};
    cineon_log.transform_func.gamma = {true, {2.2f}};
    _VRLN_StreamSpace_ long_name{.id = "a_longer_identifier_of_a_colour_space"};
    long_name.transform_func.gamma = {true, {2.4f}};
    // Only the address goes into the key, so a made-up one will do and keeps the expected number
    // fixed; nothing may dereference it.
    const auto* handle = reinterpret_cast<const void*>(uintptr_t{4096});
    const struct {
        _VRLN_StreamSpace_ space;
        const void* queue;
        VRLN_TransformDirection direction;
        uint64_t key;
    } cases[] = {
        {{}, nullptr, VRLN_Forward, 1315978953931868485u},  // the hash of "rec_709_g22" itself
        {cineon_log, handle, VRLN_Inverse, 12593380980259201005u},
        {long_name, nullptr, VRLN_Inverse, 12752640291616541909u},
    };
    for (const auto& [space, command_queue, direction, key] : cases) {
        SCOPED_TRACE(space.id);
        EXPECT_EQ(stream_space_cache::get_hash(command_queue, space, direction), key);
    }
    EXPECT_NE(stream_space_cache::get_hash(nullptr, {}, VRLN_Forward), std::hash<std::string>()("rec_709_g22"));
}

TEST(StreamSpaceCache, UploadsTheTableOfTheDirectionOrElseACubeOfZeros) {
    const auto& cineon = ocio::CineonLog::forward::lut::params;
    const _VRLN_StreamSpace_ cineon_log{.transform_lut = {false, cineon, {}}, .id = "cineon_log"};
    // The table has 65 * 65 * 65 nodes of four floats; zeros holds 256 floats, which the
    // constructor sets to 0.
    const std::vector<float> table(cineon.data, cineon.data + 65 * 65 * 65 * 4), zeros(4 * 4 * 4 * 4);
    const struct {
        _VRLN_StreamSpace_ space;
        VRLN_TransformDirection direction;
        size_t size;
        // A reference to one of the two vectors above, which spares copies of over a million
        // floats.
        const std::vector<float>& nodes;
    } cases[] = {
        {cineon_log, VRLN_Forward, 65, table},
        {cineon_log, VRLN_Inverse, 4, zeros},
        {stream_space_identity(), VRLN_Forward, 4, zeros},
        {{}, VRLN_Inverse, 4, zeros},
    };
    stream_space_cache cache;
    for (const auto& [space, direction, size, nodes] : cases) {
        SCOPED_TRACE(space.id + " " + std::to_string(direction));
        const auto lut = cache.get_lut(queue(), space, direction);
        ASSERT_TRUE(lut);
        // A direction without a table still yields a LUT, with 4 nodes a side.
        EXPECT_EQ(lut->get_lut_size(), size);
        std::vector<float> uploaded;
        ASSERT_FALSE(lut->get_texture()->get_contents(uploaded));
        EXPECT_TRUE(uploaded == nodes);
    }
}

}  // namespace
}  // namespace vorlane::test
