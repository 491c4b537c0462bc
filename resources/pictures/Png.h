#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vorlane::resources {

struct Pixel {
    uint8_t grey;
    uint8_t alpha;
};

/// A PNG file of 8-bit RGBA with square pixels and a title. `paint` gives the pixel of a column and a row.
std::string encode_png(const std::string& title, int width, int height, const std::function<Pixel(int, int)>& paint);

}  // namespace vorlane::resources
