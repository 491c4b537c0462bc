#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Error.h"
#include "core/PngHeader.h"

namespace vorlane {

/// What a PNG file may make its decoder spend.
struct PngLimits {
    size_t largest_side = 0;   ///< pixels along either side
    size_t largest_chunk = 0;  ///< bytes that libpng may allocate for the data of one chunk
};

/// Decodes a PNG file into four floats for each pixel, red first, top row first, taking from it only what its pixels
/// need: its header, palette, transparency and image data up to the last row. Every other chunk is passed over
/// uninterpreted, so nothing of a colour profile or a gamma is applied, and no text is inflated. The samples are those
/// that `TextureInput::load_from_image` gives: palettes and grey are expanded to RGB, the palette's and a colour
/// picture's transparency become alpha (a grey picture's is ignored), an opaque picture's alpha is the largest sample,
/// and the integer samples are divided by 256 or 65,536.
///
/// `place` is called once the declared size is known to be within the limits, before anything is decoded, and gives
/// where the 4 x width x height floats go; it may throw.
Error decode_png(const std::vector<uint8_t>& bytes, const PngLimits& limits,
                 const std::function<float*(const PictureSize&)>& place);

}  // namespace vorlane
