#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/Picture.h"

namespace vorlane::test {

/// What a LUT makes of a colour. It hands the alpha on.
using Grade = std::function<host::Pixel(const host::Pixel&)>;

host::Picture graded(const host::Picture& picture, const Grade& grade);

/// The square image of a LUT with `level` x `level` nodes along each axis.
host::Picture square_lut(int level, const Grade& grade);

/// The bytes of a PNG file of 16 bits, which reads back within `kPngPrecision`.
std::vector<uint8_t> png_of(const host::Picture& picture);
inline constexpr float kPngPrecision = 5e-5f;

/// The start of a PNG file that declares this size, and its end, without any pixels between: few bytes for a picture
/// of any size, which only a decoder would find wanting.
std::vector<uint8_t> png_header_of(uint32_t width, uint32_t height);

/// A grade that mixes the channels and lifts black, differently for each number from 0 to 5. It is linear, so that the
/// smallest LUT holds it without loss.
Grade cross_talk(int number);

}  // namespace vorlane::test
