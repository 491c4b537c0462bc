#include "support/LutImages.h"

#include "host/PictureFile.h"
#include "support/Files.h"

namespace vorlane::test {

host::Picture graded(const host::Picture& picture, const Grade& grade) {
    return host::painted(picture.width, picture.height, [&](int x, int y) { return grade(picture.at(x, y)); });
}

host::Picture square_lut(int level, const Grade& grade) {
    const int nodes = level * level;
    const float last = nodes - 1;
    return host::painted(level * nodes, level * nodes, [&](int x, int y) {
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

Grade cross_talk(int number) {
    const float leak = 0.05f * (number + 1);
    return [leak](const host::Pixel& color) {
        const auto [r, g, b, alpha] = color;
        return host::Pixel{0.1f + 0.5f * r + leak * g, leak + 0.6f * g, 0.05f + leak * r + (0.8f - leak) * b, alpha};
    };
}

}  // namespace vorlane::test
