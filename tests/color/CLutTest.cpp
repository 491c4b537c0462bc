/*
 * Checks colour lookup tables on the GPU: the identity tables, conversion between table shapes,
 * and loading of square pictures. Expected tables are painted on the CPU from a grade function,
 * and nodes_of reads a texture back into a picture of the same layout for comparison. GivenLut
 * puts a painted picture into a texture, so that conversions can start from any shape.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "color/CLutIdentity.h"
#include "color/CLutInput.h"
#include "color/CLutTransform.h"
#include "support/Gpu.h"
#include "support/LutImages.h"

namespace vorlane::test {
namespace {

using enum CLut::Type;

const Grade kIdentity = std::identity();

/// In the order of memory, the slices of a cube one below the other.
Picture nodes_of(const CLut& lut) {
    const Texture& texture = lut.get_texture();
    // Slices are stacked downwards, so a cube of 3 reads back as 3 by 9 pixels.
    Picture nodes(texture->get_width(), texture->get_height() * texture->get_depth());
    EXPECT_FALSE(texture->get_contents(nodes.pixels.data(), nodes.pixels.size() * sizeof(Pixel)));
    return nodes;
}

Picture cube_lut(int size, const Grade& grade) {
    // Red runs along x, green along the rows of a slice and blue over the slices. With size 3,
    // pixel (1, 5) is in slice 1, row 2, and so stands for {0.5, 1, 0.5}. The size must be at
    // least 2, or this divides by zero.
    const float last = size - 1;
    return painted(size, size * size, [&](int x, int y) {
        const int slice = y / size;
        return grade({x / last, y % size / last, slice / last, 1});
    });
}

/// Three curves that follow the grade's grey axis.
Grade curves_of(const Grade& grade) {
    return [grade](Pixel color) {
        // Each channel is graded as a grey of its own value and keeps only its own result, so
        // overwriting it does not affect the channels that follow.
        for (int k = 0; k < 3; ++k) color[k] = grade({color[k], color[k], color[k], 1})[k];
        return color;
    };
}

/// Any picture as a LUT of any type.
struct GivenLut : FixedCLut {
    GivenLut(Type type, size_t size, const Picture& nodes) : FixedCLut(type, size) {
        // One-dimensional tables are held as volumes too, so a picture of 3 by 9 becomes 3 by 3 by
        // 3; the flat types have a single slice.
        const size_t depth = type == lut_1d || type == lut_3d ? size : 1;
        texture_ = TextureDesc::of_size(nodes.width, nodes.height / depth, depth).make(queue(), nodes.pixels[0].data());
    }
};

TEST(CLutIdentity, EachNodeHoldsItsOwnColour) {
    EXPECT_TRUE(is_near(nodes_of(CLut3DIdentity(queue(), 5)), cube_lut(5, kIdentity), 1e-6f));

    const CLut1DIdentity curves(queue(), 3);
    // The curve identity reports itself as a cube and holds the same nodes as one.
    EXPECT_EQ(curves.get_lut_type(), lut_3d);
    EXPECT_EQ(curves.get_channels(), 4);
    EXPECT_TRUE(is_near(nodes_of(curves), cube_lut(3, kIdentity), 1e-6f));

    const CLut2DIdentity square(queue(), 8);
    EXPECT_EQ(square.get_lut_size(), 8);
    EXPECT_TRUE(is_near(nodes_of(square), square_lut(2, kIdentity), 1e-6f));
    // Of the four 4 by 4 tiles, row 6 falls in the lower pair. Pixel (1, 6) is thus red 1, green 2
    // and blue 2 out of 3.
    EXPECT_TRUE(
        is_near(Picture(1, 1, nodes_of(square).at(1, 6)), Picture(1, 1, {1 / 3.f, 2 / 3.f, 2 / 3.f, 1}), 1e-6f));
}

TEST(CLutTransform, ConvertsEveryShapeIntoEveryOther) {
    const Grade grade = cross_talk(3);
    // Has 30 pixels for 27 nodes, so the three at the end must be ignored.
    Picture hald(6, 5);
    std::ranges::copy(cube_lut(3, grade).pixels, hald.pixels.begin());
    const std::pair<GivenLut, Grade> sources[] = {
        {{lut_1d, 3, cube_lut(3, curves_of(grade))}, curves_of(grade)},
        {{lut_2d, 9, square_lut(3, grade)}, grade},
        {{lut_3d, 5, cube_lut(5, grade)}, grade},
        {{lut_hald, 3, hald}, grade},
    };
    for (const auto& [source, held] : sources) {
        SCOPED_TRACE(static_cast<int>(source.get_lut_type()));
        const std::pair<CLut::Type, Picture> targets[] = {
            {lut_1d, cube_lut(4, curves_of(held))}, {lut_2d, square_lut(2, held)}, {lut_3d, cube_lut(4, held)}};
        for (const auto& [type, expected] : targets) {
            const CLutTransform converted(queue(), source, type, 4);
            EXPECT_EQ(converted.get_lut_type(), type);
            EXPECT_TRUE(is_near(nodes_of(converted), expected, 1e-6f)) << "into " << static_cast<int>(type);
        }
    }
}

TEST(CLutTransform, RefusesWhatItCannotConvert) {
    // In turn: a Hald picture as target, a square input that was never loaded, and a Hald picture
    // of 26 pixels where size 3 needs 27.
    EXPECT_THROW(CLutTransform(queue(), CLut3DIdentity(queue(), 2), lut_hald), std::runtime_error);
    EXPECT_THROW(CLutTransform(queue(), CLutSquareInput(queue()), lut_3d, 2), std::runtime_error);
    EXPECT_THROW(CLutTransform(queue(), GivenLut(lut_hald, 3, Picture(13, 2)), lut_3d), std::runtime_error);
}

TEST(CLutSquareInput, AnImageOfAnotherShapeIsToldApartAndReadWithinItsBounds) {
    for (const auto& [width, height] : {std::pair{8, 7}, {7, 7}, {9, 9}, {8, 1}, {2, 8}}) {
        const Picture flat(width, height, {0.25f, 0.5f, 0.75f, 1});
        CLutSquareInput square(queue());
        ASSERT_FALSE(square.load_from_data(flat.pixels[0].data(), width, height));
        EXPECT_EQ(square.check_shape().value(), CommonError::NOT_SUPPORTED);
        // The wrong shape is reported by check_shape, but conversion still runs. As the picture
        // has one colour, a node that differs would come from a read outside it.
        EXPECT_TRUE(is_near(nodes_of(CLutTransform(queue(), square, lut_3d, 2)), Picture(2, 4, flat.at(0, 0)), 1e-6f));
    }
}

TEST(CLutSquareInput, TakesThePictureSizeOfASquareLutOfAtMost256Nodes) {
    // A valid side is a cube number n³ and gives n² nodes: 512 is 8³ with 64 nodes, 4096 is 16³
    // with 256. Code 300 stands for a wrong shape, such as 16384, which is no cube number; 503
    // means too many nodes, as 4913 is 17³ with 289.
    const std::tuple<size_t, size_t, int> cases[] = {
        {1, 1, 0},       {512, 512, 0},       {4096, 4096, 0},   {0, 0, 300},         {512, 511, 300},
        {511, 512, 300}, {16384, 16384, 300}, {4913, 4913, 503}, {15625, 15625, 503}, {4294967295, 4294967295, 300},
    };
    for (const auto& [width, height, code] : cases) {
        EXPECT_EQ(CLutSquareInput::check_shape(width, height).value(), code) << width << "x" << height;
    }
}

TEST(LargeCLutSquareInput, APictureOf512PixelsBecomesACubeOf64NodeForNode) {
    // Treats the channels differently, so that swapped axes would show.
    const Grade bent = [](const Pixel& c) { return Pixel{c[1] * c[2], std::sqrt(c[0]), 1 - c[2] * c[2], 1}; };
    CLutSquareInput square(queue());
    EXPECT_EQ(square.get_lut_size() + square.get_channels(), 0);
    ASSERT_FALSE(square.load_from_image(png_of(square_lut(8, bent))));
    // A failed load leaves the earlier picture in place, as the checks below rely on it.
    EXPECT_TRUE(square.load_from_image({1, 2, 3}));

    EXPECT_FALSE(square.check_shape());
    // Without a size given, the cube takes the 64 nodes of its source, so no interpolation blurs
    // the curved grade.
    const CLutTransform cube(queue(), square, lut_3d);
    EXPECT_EQ(cube.get_lut_size(), 64);
    EXPECT_TRUE(is_near(nodes_of(cube), cube_lut(64, bent), kPngPrecision));
}

}  // namespace
}  // namespace vorlane::test
