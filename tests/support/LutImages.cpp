/*
 * Makes LUT images from colour functions, and PNG bytes from pictures or from a bare size. A Grade
 * can be applied to a picture directly or sampled into a square LUT, so a test can compare the
 * two.
 */
#include "support/LutImages.h"

#include "host/PictureFile.h"
#include "support/Files.h"
#include "support/Pictures.h"

namespace vorlane::test {

host::Picture graded(const host::Picture& picture, const Grade& grade) {
    return host::painted(picture.width, picture.height, [&](int x, int y) { return grade(picture.at(x, y)); });
}

host::Picture square_lut(int level, const Grade& grade) {
    const int nodes = level * level;
    const float last = nodes - 1;
    return host::painted(level * nodes, level * nodes, [&](int x, int y) {
        // Red runs along x and green along y within a tile, and blue from tile to tile. At level 2
        // there are 4 nodes, and pixel (5, 6) lies in tile 3 and stands for (1/3, 2/3, 1). The
        // level must be at least 2, or `last` is 0.
        const int tile = y / nodes * level + x / nodes;
        return grade({x % nodes / last, y % nodes / last, tile / last, 1});
    });
}

std::vector<uint8_t> png_of(const host::Picture& picture) {
    const TemporaryFolder folder;
    host::write_picture(folder / "lut.png", picture, host::Depth::bits16);
    const std::string bytes = read_file(folder / "lut.png");
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> png_header_of(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
    append_big_endian(header, width);
    append_big_endian(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflated, filtered by row, not interlaced
    append_png_chunk(bytes, "IHDR", header);
    append_png_chunk(bytes, "IEND", {});
    return bytes;
}

Grade cross_talk(int number) {
    // Runs from 0.05 to 0.3, so white stays within 0.9 in every channel and nothing clips.
    const float leak = 0.05f * (number + 1);
    return [leak](const host::Pixel& color) {
        const auto [r, g, b, alpha] = color;
        return host::Pixel{0.1f + 0.5f * r + leak * g, leak + 0.6f * g, 0.05f + leak * r + (0.8f - leak) * b, alpha};
    };
}

}  // namespace vorlane::test
