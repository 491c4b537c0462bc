/*
 * Loads film and camera profiles from LUT files built in memory and reads the resulting textures
 * back from the GPU. Each image carries a cross_talk grade with its own number, by which
 * expect_holds recognises what landed in a slot. load returns an error that tests false on
 * success, and a LUT that a failed load did not reach has to stay the same object.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "color/Profiles.h"
#include "lutxmp/CameraLutXmp.h"
#include "lutxmp/MLutXmp.h"
#include "support/Gpu.h"
#include "support/LutFiles.h"
#include "support/LutImages.h"

namespace vorlane::test {
namespace {

using Type = FilmProfile::Type;

const std::vector<uint8_t> kKey(32);

// Level 2 means 4 nodes a side: 4 * 4 * 4 = 64 nodes on 8 by 8 pixels.
std::vector<uint8_t> image_of(int number) { return png_of(square_lut(2, cross_talk(number))); }

const std::vector<uint8_t> kNoImage{1, 2, 3};

/// Its black and white nodes tell the grades of `cross_talk` apart.
void expect_holds(const LutProfile::Lut& lut, int number) {
    ASSERT_TRUE(lut);
    EXPECT_EQ(lut->get_lut_type(), CLut::Type::lut_3d);
    ASSERT_EQ(lut->get_lut_size(), 4);
    std::vector<float> nodes;
    ASSERT_FALSE(lut->get_texture()->get_contents(nodes));
    Picture corners(2, 1);
    // The first four floats are the black node and the last four the white one, set side by side
    // as a picture of 2 by 1.
    std::copy_n(nodes.begin(), 4, corners.at(0, 0).begin());
    std::copy_n(nodes.end() - 4, 4, corners.at(1, 0).begin());
    const Picture expected = painted(2, 1, [&](int x, int) {
        return cross_talk(number)({1.f * x, 1.f * x, 1.f * x, 1});
    });
    EXPECT_TRUE(is_near(corners, expected, kPngPrecision));
}

MLutXmp film_file(const std::vector<std::vector<uint8_t>>& images) {
    return MLutXmp::Create(multi_lut_file(images, kKey), kKey).value();
}

TEST(FilmProfile, FillsASlotForEachImageAndStopsAtOneThatCannotBeRead) {
    FilmProfile film(queue(), stream_space_identity(), VRLN_NoDirection);
    EXPECT_FALSE(film.get(Type::pulled));
    ASSERT_FALSE(film.load(film_file({image_of(0), image_of(1), image_of(2)})));
    for (const int slot : {0, 1, 2}) expect_holds(film.get(static_cast<Type>(slot)), slot);
    EXPECT_FALSE(film.get(Type::spare));

    const auto normal = film.get(Type::normal), pushed = film.get(Type::pushed);
    // Images are taken in order: the first replaces its slot, the second fails, and the two behind
    // it are not loaded, so the fourth slot stays empty.
    EXPECT_TRUE(film.load(film_file({image_of(3), kNoImage, image_of(4), image_of(5)})));
    expect_holds(film.get(Type::pulled), 3);
    EXPECT_EQ(film.get(Type::normal), normal);
    EXPECT_EQ(film.get(Type::pushed), pushed);
    EXPECT_FALSE(film.get(Type::spare));

    // A file without images is no error and empties no slot.
    EXPECT_FALSE(film.load(film_file({})));
    EXPECT_EQ(film.get(Type::normal), normal);
}

TEST(CameraProfile, KeepsItsLutWhenAnotherImageCannotBeRead) {
    CameraProfile camera(queue(), stream_space_identity(), VRLN_NoDirection);
    EXPECT_FALSE(camera.get());
    ASSERT_FALSE(camera.load(CameraLutXmp::Create(camera_lut_file(image_of(5), kKey), kKey).value()));
    const auto lut = camera.get();
    expect_holds(lut, 5);

    // Not a square LUT: 8 pixels wide is level 2, but only 4 high.
    Picture short_image = square_lut(2, cross_talk(1));
    short_image.height = 4;
    short_image.pixels.resize(8 * 4);
    for (const auto& image : {kNoImage, png_of(short_image)}) {
        EXPECT_TRUE(camera.load(CameraLutXmp::Create(camera_lut_file(image, kKey), kKey).value()));
        EXPECT_EQ(camera.get(), lut);
    }
}

}  // namespace
}  // namespace vorlane::test
