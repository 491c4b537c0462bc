/*
 * Checks the built-in colour space tables, cubes of 65 nodes per axis, against known values and
 * against each other. Single nodes are read directly with `at`, while colours between nodes go
 * through look_up. The tests first pin greys and corners, then cover the range and neutrality of
 * the nodes, and finally run pairs of tables there and back and compare them with published
 * figures.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "color/ColorTables.h"

namespace vorlane::ocio {
namespace {

using Lut = VRLN_StreamSpace_LutParams;
using Node = std::array<int, 3>;
using Rgb = std::array<float, 3>;

auto near(const Rgb& expected, float tolerance) { return testing::Pointwise(testing::FloatNear(tolerance), expected); }

Rgb at(const Lut& lut, const Node& node) {
    // Red varies fastest and each node takes four floats: node {0, 64, 0} starts at 4 * 65 * 64 =
    // 16640. The fourth float is left out of the result.
    const float* value = lut.data + 4 * (node[0] + 65 * node[1] + 65 * 65 * node[2]);
    return {value[0], value[1], value[2]};
}

/// Tetrahedral interpolation, as the shaders do it.
Rgb look_up(const Lut& lut, const Rgb& colour) {
    Node node;
    std::array<std::pair<float, int>, 3> steps;
    for (int axis = 0; axis < 3; ++axis) {
        // Stopping at 63 leaves a neighbour to step to: a channel of 1 becomes node 63 with
        // fraction 1, which lands on node 64. Colours must lie between 0 and 1, or the index
        // leaves the table.
        node[axis] = std::min(int(colour[axis] * 64), 63);
        steps[axis] = {colour[axis] * 64 - node[axis], axis};
    }
    // Largest fraction first picks the tetrahedron that contains the colour. Fractions 0.7, 0.2
    // and 0.5 step along red, blue, then green, which weighs the four nodes passed by 0.3, 0.2,
    // 0.3 and 0.2.
    std::ranges::sort(steps, std::greater());

    Rgb result = at(lut, node);
    for (const auto& [fraction, axis] : steps) {
        const Rgb from = at(lut, node);
        // The step is kept, so the next axis starts from the node just reached.
        ++node[axis];
        const Rgb to = at(lut, node);
        for (int channel = 0; channel < 3; ++channel) result[channel] += fraction * (to[channel] - from[channel]);
    }
    return result;
}

struct Table {
    const char* name;
    Lut lut;
    std::array<float, 5> greys;  ///< at nodes 0, 16, 32, 48 and 64
    // The three corners where one channel is at node 64 and the others at 0.
    Rgb red, green, blue;
};

// clang-format off
constexpr Table kTables[] = {
    {"CineonLogForward", CineonLog::forward::lut::params, {0, 0.1218, 0.4590, 0.8404, 1},
     {0.9678, 0, 0}, {0, 0.9678, 0}, {0, 0, 0.9678}},
    {"CineonLogInverse", CineonLog::inverse::lut::params, {0.0929, 0.3589, 0.5249, 0.6802, 1},
     {1, 0.0929, 0.0929}, {0.0929, 1, 0.0929}, {0.0929, 0.0929, 1}},
    {"DVRWGIntermediateForward", DVRWGIntermediate::forward::lut::params, {0, 0.2520, 0.3945, 0.5296, 1},
     {0.5293, 0.2514, 0.2325}, {0.4265, 0.6166, 0.3546}, {0.2925, 0.3414, 0.6132}},
    {"DVRWGIntermediateInverse", DVRWGIntermediate::inverse::lut::params, {0, 0.2471, 0.7001, 0.9585, 1},
     {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {"DVRWGRec709Forward", DVRWGRec709::forward::lut::params, {0, 0.25, 0.5, 0.75, 1},
     {0.7495, 0.2492, 0.2215}, {0.5624, 0.8663, 0.4240}, {0.3142, 0.3996, 0.8627}},
    {"DVRWGRec709Inverse", DVRWGRec709::inverse::lut::params, {0, 0.25, 0.5, 0.75, 1},
     {0.9961, 0, 0.1049}, {0, 0, 0}, {0.2475, 0, 0.7939}},
    {"VRL2020Forward", VRL2020::forward::lut::params, {0.0939, 0.3561, 0.4486, 0.5248, 0.7846},
     {0.5724, 0.3703, 0.2227}, {0.4539, 0.6894, 0.0729}, {0.3651, 0.2684, 0.6610}},
    {"VRL2020Inverse", VRL2020::inverse::lut::params, {0, 0.1050, 0.6734, 0.9931, 1},
     {1, 0.9496, 0.9394}, {0.9475, 1, 0.9723}, {0.6105, 0.6496, 1}},
};
// clang-format on

TEST(ColorTables, MeetTheirGreysAndCorners) {
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.name);
        // Looking at the first channel is enough here, since another test requires all three to be
        // equal on greys.
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(at(table.lut, {16 * i, 16 * i, 16 * i})[0], table.greys[i], 0.0001);
        EXPECT_THAT(at(table.lut, {64, 0, 0}), near(table.red, 0.0001));
        EXPECT_THAT(at(table.lut, {0, 64, 0}), near(table.green, 0.0001));
        EXPECT_THAT(at(table.lut, {0, 0, 64}), near(table.blue, 0.0001));
    }
}

TEST(ColorTables, HoldOpaqueNodesWithinTheUnitRange) {
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.name);
        // Has to pass before the loop, which trusts the size and pointer it confirms.
        ASSERT_THAT(table.lut, testing::FieldsAre(true, 65, 4, testing::NotNull()));
        // 65³ nodes of four floats.
        for (int i = 0; i < 1'098'500; ++i) {
            const float value = table.lut.data[i];
            // Every fourth value is alpha and must be exactly 1. The range test is negated so that
            // NaN, which fails both comparisons, is caught as well.
            if (i % 4 == 3 ? value != 1 : !(value >= 0 && value <= 1)) FAIL() << value << " at " << i;
        }
    }
}

TEST(ColorTables, KeepGreysNeutralAndNeverFalling) {
    for (const Table& table : kTables) {
        float previous = 0;
        for (int k = 0; k <= 64; ++k) {
            const Rgb grey = at(table.lut, {k, k, k});
            // Exact equality, with no tolerance: a neutral input must not pick up even a slight
            // tint.
            EXPECT_THAT(grey, testing::Each(grey[0])) << table.name << " at " << k;
            // Equal neighbours are allowed, as a table may stay flat where it clips.
            EXPECT_GE(grey[0], previous) << table.name << " at " << k;
            previous = grey[0];
        }
    }
}

TEST(ColorTables, BringGreysAndColoursOfUpToHalfSaturationBack) {
    const std::tuple<const char*, Lut, Lut> spaces[] = {
        {"CineonLog", CineonLog::inverse::lut::params, CineonLog::forward::lut::params},
        {"DVRWGIntermediate", DVRWGIntermediate::forward::lut::params, DVRWGIntermediate::inverse::lut::params},
        {"DVRWGRec709", DVRWGRec709::forward::lut::params, DVRWGRec709::inverse::lut::params},
        {"VRL2020", VRL2020::forward::lut::params, VRL2020::inverse::lut::params},
    };
    constexpr int kLevels = 31;  // falls between the nodes
    for (const auto& [name, into, out] : spaces) {
        for (int i = 0; i < kLevels * kLevels * kLevels; ++i) {
            // Reads i as three digits in base 31. For i = 1000 they are 8, 1 and 1, giving the
            // colour {8/30, 1/30, 1/30}.
            const auto level = [i](int stride) { return i / stride % kLevels / (kLevels - 1.0f); };
            const Rgb colour{level(1), level(kLevels), level(kLevels * kLevels)};
            // Saturation is (max - min) / max, so a minimum below half the maximum means more than
            // one half. The example above is skipped; black passes, as 0 is not below 0.
            if (std::ranges::min(colour) < std::ranges::max(colour) / 2) continue;
            ASSERT_THAT(look_up(out, look_up(into, colour)), near(colour, 0.02)) << name;
        }
    }
}

TEST(ColorTables, FollowThePublishedSpacesBetweenTheirAnchors) {
    // An 18% card is 0.409 in Rec.709 video, 0.336 in the Intermediate curve and 468 of 1023 in Cineon log.
    const Rgb card{0.409, 0.409, 0.409};
    EXPECT_NEAR(look_up(DVRWGIntermediate::forward::lut::params, card)[0], 0.336, 0.015);
    EXPECT_NEAR(look_up(CineonLog::inverse::lut::params, card)[0], 468 / 1023.0, 0.015);

    // Rec.709's secondaries in the wide gamut, by the published matrix.
    EXPECT_THAT(at(DVRWGRec709::forward::lut::params, {64, 64, 0}), near({0.9419, 0.9102, 0.4970}, 0.001));
    EXPECT_THAT(at(DVRWGRec709::forward::lut::params, {0, 64, 64}), near({0.6583, 0.9607, 0.9674}, 0.001));

    // The dark corners stay small: a green far outside Rec.709 is still clipped to a bright one.
    EXPECT_THAT(at(DVRWGRec709::inverse::lut::params, {6, 64, 6}), near({0, 1, 0}, 0.001));
    EXPECT_THAT(at(DVRWGIntermediate::inverse::lut::params, {6, 64, 6}), near({0, 1, 0}, 0.001));
}

}  // namespace
}  // namespace vorlane::ocio
