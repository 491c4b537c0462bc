#include <gmock/gmock.h>

#include "host/PictureFile.h"
#include "support/Files.h"

namespace vorlane::host {
namespace {

using namespace std::string_literals;

TEST(PictureFile, ReadsAndWritesRedFirstAndTopDown) {
    const test::TemporaryFolder folder;
    test::write_file(folder / "in.ppm", "P6\n1 2\n255\n\xFF\x00\x00\x00\x00\xFF"s);
    Picture picture = read_picture(folder / "in.ppm").picture;
    EXPECT_THAT(picture.pixels, testing::ElementsAre(Pixel{1, 0, 0, 1}, Pixel{0, 0, 1, 1}));

    picture.at(0, 0) = {1e30, -3, 0.2, 1};
    write_picture(folder / "new/out.ppm", picture);
    EXPECT_THAT(test::read_file(folder / "new/out.ppm"), testing::EndsWith("\xFF\x00\x33\x00\x00\xFF"s));
}

TEST(PictureFile, KeepsTheDepthAndAlphaThatTheFormatHas) {
    const struct {
        const char* name;
        Depth asked, kept;
        Pixel pixel;
        float tolerance;
    } cases[] = {
        {"a.png", Depth::bits8, Depth::bits8, {0.1, 0.5, 0.9, 0.3}, 0.51 / 255},
        {"b.PNG", Depth::floats, Depth::bits16, {0.1234, 0.5, 0.9, 1}, 0.51 / 65535},
        {"c.tif", Depth::bits16, Depth::bits16, {0.1234, 0.5, 0.9, 1}, 0.51 / 65535},
        {"d.tiff", Depth::floats, Depth::floats, {-0.1234, 7.5, 0.9, 1}, 0},
        {"e.exr", Depth::bits8, Depth::floats, {-0.1234, 7.5, 0.9, 0.3}, 0},
        {"f.jpg", Depth::floats, Depth::bits8, {0.2, 0.5, 0.9, 1}, 0.01},
    };
    const test::TemporaryFolder folder;
    for (const auto& [name, asked, kept, pixel, tolerance] : cases) {
        const Picture picture(5, 3, pixel);
        write_picture(folder / name, picture, asked);
        const PictureFile file = read_picture(folder / name);
        EXPECT_EQ(file.depth, kept) << name;
        EXPECT_LE(largest_difference(file.picture, picture), tolerance) << name;
    }
}

}  // namespace
}  // namespace vorlane::host
