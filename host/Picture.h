#pragma once

#include <array>
#include <iosfwd>
#include <vector>

namespace vorlane::host {

/// Red, green, blue and alpha.
using Pixel = std::array<float, 4>;

/// Pixels as they are seen: row 0 is the top one.
struct Picture {
    Picture(int width, int height, Pixel fill = {0, 0, 0, 1})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels.at(static_cast<size_t>(y) * width + x); }
    const Pixel& at(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }

    bool operator==(const Picture&) const = default;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

/// Gives each pixel the colour `paint(x, y)`.
Picture painted(int width, int height, auto paint) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.at(x, y) = paint(x, y);
    }
    return picture;
}

/// The largest difference in any channel of any pixel. It is infinite when the sizes differ or only one side is NaN.
float largest_difference(const Picture& a, const Picture& b);

/// The size and the first pixel.
std::ostream& operator<<(std::ostream& stream, const Picture& picture);

}  // namespace vorlane::host
